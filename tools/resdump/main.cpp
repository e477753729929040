// resdump: what a resource module holds, as the program reads it.
//   resdump MODULE                      one line per resource
//   resdump MODULE string ID            that string, exactly as the program shows it
//   resdump MODULE string ID ru|en      that string as stored in that language only, with
//                                       no fallback, so that a missing translation shows
//   resdump MODULE string ID all        one line per language that holds it: "ru\tTEXT",
//                                       "en\tTEXT", the translation beside its original
//   resdump MODULE bitmap NAME OUT.png  that picture, saved as PNG
// Exit status 1 when the resource is not there, 2 when the module cannot be read.
#include <QCoreApplication>
#include <QImage>

#include "files/resource_module.h"
#include "files/user_error.h"
#include "formats/pe/resource_file.h"
#include "io/console.h"

using namespace korvel;

namespace {

constexpr int kMissing = 1;
constexpr int kUnreadable = 2;

int Fail(int status, const QString& message) {
  WriteTo(Stream::Error, QStringLiteral("resdump: ") + message + u'\n');
  return status;
}

int List(const ResourceModule& module) {
  QString lines;
  for (const pe::ResourceEntry& entry : module.file()->entries()) {
    const QString kind = entry.kind == pe::ResourceEntry::Kind::Png ? QStringLiteral("png") : QStringLiteral("bitmap");
    const QString name = QString::fromStdString(entry.name);
    if (entry.kind == pe::ResourceEntry::Kind::String)
      lines += QStringLiteral("string %1 %2\n").arg(entry.id).arg(entry.length);
    else if (entry.valid)
      lines += QStringLiteral("%1 %2 %3x%4 %5\n")
                   .arg(kind, name)
                   .arg(entry.bitmap.width)
                   .arg(entry.bitmap.height)
                   .arg(entry.bitmap.bitsPerPixel);
    else
      lines += QStringLiteral("%1 %2 invalid\n").arg(kind, name);
  }
  return WriteTo(Stream::Output, lines).isEmpty() ? 0 : kUnreadable;
}

struct LanguageName {
  const char* code;
  pe::Language language;
};

// Russian first: the original before its translation.
constexpr LanguageName kLanguages[] = {{"ru", pe::Language::Russian}, {"en", pe::Language::English}};

int PrintText(const ResourceModule& module, int id, const QString& text, const QString& where = {}) {
  if (text.isEmpty())
    return Fail(kMissing, QStringLiteral("no string %1%2 in %3").arg(id).arg(where, module.fileName()));
  return WriteTo(Stream::Output, text).isEmpty() ? 0 : kUnreadable;
}

// Every language's text of the string, each on a line of its own after its code.
int PrintAllLanguages(const ResourceModule& module, int id) {
  QString lines;
  for (const LanguageName& name : kLanguages) {
    const QString text = ModuleTextIn(module, id, name.language);
    if (!text.isEmpty()) lines += QString::fromLatin1(name.code) + u'\t' + text + u'\n';
  }
  return PrintText(module, id, lines);
}

int PrintString(const ResourceModule& module, const QString& idText, const QString& languageCode) {
  bool ok = false;
  const int id = idText.toInt(&ok);
  if (!ok || id < 0 || id > 0xFFFF) return Fail(kMissing, QStringLiteral("no string %1").arg(idText));
  if (languageCode.isNull()) return PrintText(module, id, ModuleText(module, id));
  if (languageCode == u"all") return PrintAllLanguages(module, id);
  for (const LanguageName& name : kLanguages)
    if (languageCode == QLatin1String(name.code))
      return PrintText(module, id, ModuleTextIn(module, id, name.language), u' ' + languageCode);
  return Fail(kUnreadable, QStringLiteral("no language %1: ru, en or all").arg(languageCode));
}

int SaveBitmap(const ResourceModule& module, const QString& name, const QString& output) {
  try {
    if (!ModulePicture(module, name.toStdString()).save(output, "PNG"))
      return Fail(kUnreadable, QStringLiteral("cannot write %1").arg(output));
  } catch (const UserError& error) {
    return Fail(kMissing, error.message());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  const bool listing = arguments.size() == 1;
  const bool string = (arguments.size() == 3 || arguments.size() == 4) && arguments[1] == u"string";
  const bool bitmap = arguments.size() == 4 && arguments[1] == u"bitmap";
  if (!listing && !string && !bitmap)
    return Fail(kUnreadable, QStringLiteral("usage: resdump MODULE [string ID [ru|en|all] | bitmap NAME OUT.png]"));

  const ResourceModule module(arguments[0], ResourceModule::ExactPath{});
  if (!module.isOpen()) return Fail(kUnreadable, QStringLiteral("cannot read module %1").arg(arguments[0]));
  if (listing) return List(module);
  if (string) return PrintString(module, arguments[2], arguments.value(3));
  return SaveBitmap(module, arguments[2], arguments[3]);
}
