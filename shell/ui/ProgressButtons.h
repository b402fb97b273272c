#pragma once

#include <QString>

#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QWidget;

namespace kovrida {

class BackgroundJob;

// The buttons of a window that runs a long operation: `run` (pressed by Enter), `cancel` ("Нет",
// closing the window) and "Справка", which opens `helpTopic` as F1 does.
QHBoxLayout *progressButtons(QDialog *window, QPushButton *run, QPushButton *cancel, const QString &helpTopic);

// While `job` runs: the inputs are disabled, `cancel` reads "Отменить" (it stops the job through the
// window's reject()) and `bar` follows the job's progress.
void startProgress(BackgroundJob &job, QProgressBar *bar, std::initializer_list<QWidget *> inputs, QPushButton *cancel);

} // namespace kovrida
