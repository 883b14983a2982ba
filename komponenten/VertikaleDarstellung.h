// A panel that stacks its visible children one under the other.
#pragma once

#include <QWidget>

namespace komponenten {

// Each visible child is as wide as the panel's inner width and as high as it
// wants to be at that width, with 2 pixels between two children; room left
// over stays empty below the last one.
class VertikaleDarstellung : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ABSTAND = 2;

    explicit VertikaleDarstellung(QWidget *parent = nullptr);
};

} // namespace komponenten
