#include "runtime/ui/user_object.h"

#include <QFrame>

namespace vx {

user_object::user_object(control_host& host, QString name) : control(host, std::move(name), new QFrame) {}

} // namespace vx
