// Process entry of the program; the command line is never read.
#include "gemarkor/Gemarkor.h"

int main()
{
    return gemarkor::Gemarkor::main();
}
