#include "ziwu/ziwu_texts.h"

#include <QCoreApplication>
#include <string>

#include "text/edition.h"
#include "text/translated.h"
#include "text/utf8.h"
#include "ziwu/ziwu_table.h"

namespace korvel {

QString ZiwuText(std::string_view text) { return EditionText("korvel::ZiwuTable", text); }

QString ZiwuFiveShuTypeText(const ZiwuCell& cell) { return ZiwuText(cell.fiveShuType); }

QString ZiwuNoPointText() { return ZiwuText(QT_TRANSLATE_NOOP("korvel::ZiwuTable", "открытых точек нет")); }

}  // namespace korvel
