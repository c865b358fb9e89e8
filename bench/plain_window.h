// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The baseline window: the toolkit's work for the program's window without the program's own.

#include "FormDescription.h"
#include "FormWidgets.h"
#include "WindowLook.h"

#include <QWidget>

#include <memory>

namespace bench {

// The toolkit's work for the same window: the same widgets at the same places with the same
// captions, names, fonts and colours, built by the same code, in the same application style and
// palette; none of the program's own (state, handlers, tab order, texts for screen readers, icon).
inline std::unique_ptr<QWidget> makePlainWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setFont(look::fontOf(form::windowLook));
    form::buildWidgets(*window);
    window->resize(form::contentSize.width, form::contentSize.height);
    return window;
}

} // namespace bench
