// A standard size of the look.
#pragma once

namespace lokalisationsschicht {

class Groessen
{
public:
    Groessen() = delete;

    // Edge length of a standard button in pixels.
    static int getStandardButtonGroesse() { return 35; }
};

} // namespace lokalisationsschicht
