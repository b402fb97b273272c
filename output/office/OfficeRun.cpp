#include "output/office/OfficeRun.h"

#include "output/office/OfficeWorkFolder.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <signal.h>
#include <unistd.h>

namespace kovrida {

namespace {

// How often a waiting run looks at the cancel flag.
constexpr int kCancelPollMilliseconds = 100;

QStringList ownSwitches(const QString &profileFolder)
{
    const QString profileUrl = QString::fromLatin1(QUrl::fromLocalFile(profileFolder).toEncoded());
    return {QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
            QStringLiteral("-env:UserInstallation=") + profileUrl};
}

OfficeError missing(const QString &program)
{
    return {OfficeErrorKind::Missing,
            QStringLiteral(u"Не найден LibreOffice (%1). Установите пакеты libreoffice-writer-nogui и "
                           u"libreoffice-calc-nogui (sudo apt install libreoffice-writer-nogui "
                           u"libreoffice-calc-nogui).")
                .arg(program)};
}

// soffice hands the work to a child of its own: stop the whole group the run started.
void killGroup(QProcess &process)
{
    ::kill(-pid_t(process.processId()), SIGKILL);
    process.waitForFinished(-1);
}

QString streams(QProcess &process)
{
    const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return QStringList{err, out}.join(u'\n').trimmed();
}

// Waits for the end of the run; the error when it had to be stopped.
std::optional<OfficeError> waitForEnd(QProcess &process, const OfficeRunOptions &options)
{
    const QDeadlineTimer deadline(options.timeout);
    while (!process.waitForFinished(kCancelPollMilliseconds)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (options.cancel && options.cancel->load()) {
            killGroup(process);
            return cancelledError();
        }
        if (deadline.hasExpired()) {
            killGroup(process);
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(options.timeout).count();
            return OfficeError{OfficeErrorKind::TimedOut,
                               QStringLiteral(u"LibreOffice не закончил работу за %1 с и был остановлен.").arg(seconds)};
        }
    }
    return std::nullopt;
}

} // namespace

OfficeRunResult runOffice(const QStringList &arguments, const OfficeRunOptions &options)
{
    const QString program = QStandardPaths::findExecutable(options.program);
    if (program.isEmpty())
        return {missing(options.program), {}};
    const OfficeWorkFolder profile;
    if (auto failure = profile.error())
        return {std::move(failure), {}};

    QProcess process;
    process.setChildProcessModifier([] { ::setsid(); });
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, ownSwitches(profile.path()) + arguments);
    if (!process.waitForStarted(-1))
        return {missing(options.program), {}};
    if (auto stopped = waitForEnd(process, options))
        return {std::move(stopped), streams(process)};
    const QString diagnostics = streams(process);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString message = QStringLiteral(u"LibreOffice завершился с ошибкой (код %1).").arg(process.exitCode());
        return {OfficeError{OfficeErrorKind::Failed, diagnostics.isEmpty() ? message : message + u'\n' + diagnostics}, diagnostics};
    }
    return {std::nullopt, diagnostics};
}

} // namespace kovrida
