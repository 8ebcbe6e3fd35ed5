#pragma once

#include <QColor>
#include <QIcon>

/// The program's look: style, font, colours and the one icon set.
namespace pdvex {

inline constexpr QColor kAccent{0x1f, 0x5f, 0x8b};
inline constexpr QColor kInk{0x22, 0x2b, 0x33};
inline constexpr QColor kFaintInk{0x66, 0x70, 0x78};
inline constexpr QColor kRule{0xb9, 0xb7, 0xad};
/// Behind a value that cannot be typed into now.
inline constexpr QColor kShownBase{0xf6, 0xf5, 0xf0};

/// The outline of the control that has the keyboard's focus, as Fusion draws it around a text box.
QColor focusInk();

/// Dresses the whole application, and loads Qt's own Chinese texts.
void applyTheme();

/// A Material icon by its name, such as "save" or "zoom_in"; sharp at any size.
QIcon icon(const QString& name, QColor colour = kAccent);

} // namespace pdvex
