#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "text/edition.h"
#include "text/edition_names.h"

namespace korvel {

/// The edition for a system whose user reads first the first of these languages
/// (QLocale::uiLanguages, "en-GB" or "en_GB"): English for any English, Russian for
/// every other language, the program's own.
Edition SystemEdition(const QStringList& uiLanguages);

/// The run's edition: the one --lang asks for this run, else the stored one, else the
/// system's.
Edition EditionFor(std::optional<Edition> asked, std::optional<Edition> stored, Edition system);

}  // namespace korvel
