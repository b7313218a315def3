// Start of the windowed program.
#pragma once

class QApplication;

namespace solidor {

int Lance_Programme(QApplication& app);

}  // namespace solidor
