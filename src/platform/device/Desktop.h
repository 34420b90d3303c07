#pragma once

/// Whether the process shows a real window. Tools and tests do not, and must not rumble a pad or open a browser.
bool IsOnDesktop();
