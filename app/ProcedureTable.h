#pragma once

namespace kovrida {

class Procedures;

// Registers every procedure the program has with the frame's commands.
void registerProcedures(Procedures &procedures);

} // namespace kovrida
