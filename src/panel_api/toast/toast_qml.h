#pragma once
// The toast stack as a QML element.

#include <QtQml/qqmlregistration.h>

#include "panel_api/toast/toast.h"

namespace zyv::panel_api {

struct ToastStackForeign {
    Q_GADGET
    QML_FOREIGN(zyv::panel_api::ToastStack)
    QML_NAMED_ELEMENT(ToastStack)
};

}  // namespace zyv::panel_api
