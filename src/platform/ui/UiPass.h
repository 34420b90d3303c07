#pragma once

/// Makes the canvases this run's overlay. The device is not touched until a picture is drawn.
void InstallUiPass();
