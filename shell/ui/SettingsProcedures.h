#pragma once

#include "shell/ui/SetupListWindow.h"

#include <functional>

namespace kovrida {

class Procedures;

// What the settings procedures take from the rest of the program.
struct SettingsHooks {
    EnterpriseCard enterpriseCard = {};             // the counterparty card to change (" Предприятие")
    std::function<void()> preferencesReset = {};    // the frame applies the default preferences at once
};

// Adds Browse_SetupCurrent, ResetPreferences and SetupDataSource (the window "Источник данных").
void registerSettingsProcedures(Procedures &procedures, SettingsHooks hooks = {});

// The procedure of the window "Источник данных" of the "&Окно" menu.
inline constexpr char kSetupDataSourceProcedure[] = "SetupDataSource";

} // namespace kovrida
