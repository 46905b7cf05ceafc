#pragma once

// The opening tags of the spreadsheet file's data cells, as the file must carry them: the
// alignment, then the text format that keeps a spreadsheet program from reading a cell as a
// number, a date or a formula.

#include <QByteArray>

inline const QByteArray kCellaSinistra =
    QByteArrayLiteral("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">");
inline const QByteArray kCellaDestra =
    QByteArrayLiteral("<td style=\"text-align: right;\" sdnum=\"1040;0;@\">");

// A whole left-aligned data cell holding bytes as written.
inline QByteArray CellaExcel(const QByteArray &scritto)
{
    return kCellaSinistra + scritto + "</td>";
}
