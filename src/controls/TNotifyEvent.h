#pragma once
// What the controls and the timer call back: a handler of the window, which ignores its sender.

#include <functional>

using TNotifyEvent = std::function<void()>;
