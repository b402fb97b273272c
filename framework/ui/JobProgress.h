#pragma once

#include <QtGlobal>

#include <initializer_list>

class QProgressBar;
class QPushButton;
class QWidget;

namespace kovrida {

class BackgroundJob;

// Moves `bar` with the job's progress: the records done out of the total; a total of 0 (not known)
// makes the bar a busy indicator.
void followProgress(BackgroundJob &job, QProgressBar *bar);

// While `job` runs: the inputs are disabled, `cancel` reads "Отменить" (it stops the job through the
// window's reject()) and `bar` follows the job's progress.
void startProgress(BackgroundJob &job, QProgressBar *bar, std::initializer_list<QWidget *> inputs, QPushButton *cancel);

} // namespace kovrida
