#include "platform/db/DbError.h"

#include <utility>

namespace lorvane::db {

DbError::DbError(DbErrorKind kind, std::string descriptionGbk)
    : std::runtime_error(descriptionGbk), kind_(kind), description_(std::move(descriptionGbk)) {}

}  // namespace lorvane::db
