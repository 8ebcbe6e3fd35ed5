#pragma once

#include "framework/layout.h"

#include <array>

/// Ready-made groups of fields for any screen. Each group is a widget named after its kind and its place
/// among the groups of that kind on the form (`dbgetkey1`, `dbgetkey2`...). A field without a caption of
/// its own is captioned "說明".
namespace pdvex {

/// Two plain fields side by side.
Item dbgetkey(Entry first, Entry second);
/// Three plain fields side by side.
Item db3getkey(Entry first, Entry second, Entry third);
/// Two code fields, each with its picker.
Item dbfgetkey(Entry first, Entry second);
/// Seven dates, of which the third is kept hidden: the first two between the first button and the other
/// three, and the last five under the caption. The buttons show their icons only.
Item dbwgetkey(const std::array<Command, 4>& buttons, const std::array<Entry, 7>& dates,
               const QString& caption = "欄位說明");
/// A slider over a number, with its value beside it under "目前刻度". Moving the slider while adding or
/// editing sets the value; at any other time it changes nothing.
Item getslider(const Field& value, int lowest, int highest);
/// A picture kept in the record, stretched to its frame, with the buttons "新增" (choose a BMP file), "修改"
/// (open it in the desktop's program for pictures) and "放大" (show it at its own size). The first two
/// work only while adding or editing. `pphofield` is a memo field, which holds the picture as PNG in
/// Base64.
Item getphoto(const Field& pphofield, QSize frame = {240, 180});

/// The picture that getphoto() keeps in a memo; a null one for any other text.
QImage photoOf(const QString& stored);
/// What getphoto() keeps in a memo for that picture.
QString storedPhoto(const QImage& picture);

} // namespace pdvex
