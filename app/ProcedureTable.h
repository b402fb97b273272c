#pragma once

namespace kovrida {

class MainFrame;
class Procedures;

// Registers every procedure the program has with the frame's commands.
void registerProcedures(Procedures &procedures, MainFrame &frame);

} // namespace kovrida
