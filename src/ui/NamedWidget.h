#pragma once

#include <utility>

// Creates a control that carries its name as its objectName, so tests and styles can find it.
template <typename TWidget, typename... TArgs> TWidget* MakeNamed(const char* name, TArgs&&... args) {
    auto* widget = new TWidget(std::forward<TArgs>(args)...);
    widget->setObjectName(name);
    return widget;
}
