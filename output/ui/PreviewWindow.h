#pragma once

#include "output/DocumentOpener.h"
#include "output/PrintSettings.h"
#include "output/ExportChoice.h"
#include "output/office/OpenDocument.h"
#include "output/report/ReportPage.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QSpinBox;

namespace kovrida {

class MessageBox;
class PageCanvas;
struct ExportPreset;

// What the preview hands to others: the e-mail window (F8) and the archive dialog (F9), each given
// the preview as the parent, the report and the page shown; an item whose service is not given is
// disabled. Documents made for viewing go to the temporary folder and are opened by `openFile`.
struct PreviewServices {
    std::function<void(QWidget *window, const Report &report, int currentPage)> sendByMail;
    std::function<void(QWidget *window, const Report &report, int currentPage)> addToArchive;
    DocumentOpener openFile = openDocument;
    QString temporaryFolder;  // ends with a separator
    PrintSettings printing;
};

// "Предварительный просмотр -> (" + title + ")": the report's pages on the screen, a group of them
// at a time at the chosen zoom, with the menus "&Операции" (printing, exports, e-mail, archive,
// views in HTML, TXT and PDF) and "П&росмотр" (paging, the page to go to, the layout, the zoom),
// and a toolbar with the sheet shown ("Лист") and the layout ("Раскладка").
class PreviewWindow : public QMainWindow {
    Q_OBJECT

public:
    PreviewWindow(Report report, PreviewServices services, MessageBox &box, QWidget *parent = nullptr);
    ~PreviewWindow() override;

private:
    void createOperationsMenu();
    void createViewMenu();
    void createToolBar();
    QAction *addAction(QMenu *menu, const QString &text, const QString &name, const QKeySequence &key = {});

    int pageCount() const;
    int currentPage() const;
    void showPage(int page);
    void showLayout(int across, int down);
    void setZoom(int percent);

    void print(const QList<int> &pages);
    void printSelected();
    void exportDocument(const ExportPreset &preset);
    void saveAs();
    void view(const QString &extension);
    void goToPage();
    void changeLayout();
    void tell(const QString &text);

    Report mReport;
    PreviewServices mServices;
    MessageBox &mBox;
    PageCanvas *mCanvas = nullptr;
    QSpinBox *mSheet = nullptr;
    QLabel *mLayout = nullptr;
    QAction *mPrintAll = nullptr;
    QAction *mPrintCurrent = nullptr;
    QAction *mClose = nullptr;
    QAction *mSendByMail = nullptr;
    QAction *mArchive = nullptr;
    QAction *mExportWord = nullptr;
    QAction *mExportWriter = nullptr;
    QAction *mExportPdf = nullptr;
};

} // namespace kovrida
