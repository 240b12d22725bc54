// Text and numbers as the quiz sees them.
#pragma once

#include <QString>

namespace platform {

// Every text of the program: the expressions, the captions, the messages and
// whatever the pupil types. Compared exactly, character for character.
using String = QString;

// Plain decimal text: "-" before a negative value, no plus sign, no padding.
inline String intToStr(int value)
{
    return QString::number(value);
}

} // namespace platform
