#pragma once

#include <QString>

namespace kovrida {

class MainFrame;
class Procedures;

// Registers every procedure the program has with the frame's commands; temporary files of the
// procedures go to `temporaryFolder` (ending with a separator), the system's folder when none is given.
void registerProcedures(Procedures &procedures, MainFrame &frame, const QString &temporaryFolder = {});

} // namespace kovrida
