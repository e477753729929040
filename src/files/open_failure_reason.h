#pragma once

#include <QString>

#include "io/regular_file.h"

namespace korvel {

/// Why a file could not be opened, for a message that names the file: «нет доступа к файлу».
QString OpenFailureReason(OpenFailure failure);

}  // namespace korvel
