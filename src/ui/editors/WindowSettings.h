#pragma once
// The general settings window: the editor of the current batch item's
// general options, chapters, one soft subtitle and the burned-in subtitle,
// one page each. Every control writes its field of the current record the
// moment it changes (no OK step), by the control tables' one change rule;
// a row's id names the handler below that does more. One hidden instance
// (WindowSettingsInstance), shown by its openers, hidden by a close request,
// which on the chapters page writes the item's chapter file first. It edits
// the item it was loaded for and follows the batch (ItemEditor): the page
// shown is filled again from the new item, and the chapters of the item it
// leaves are written first. User-interface thread only.

#include "model/batchObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/ItemEditor.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

struct ChaptersObject;
struct GeneralObject;
struct SubtitleObject;
struct ChapterPageData;
class ChapterListModel;
class ColourSwatch;
class QComboBox;
class QPushButton;
class QLineEdit;
class QStackedWidget;
class QTableView;

class WindowSettings : public QWidget, public ItemEditor
{
    Q_OBJECT

public:
    // The panels of PagePanel1 (panel 0 is empty).
    enum Panel { EmptyPanel = 0, GeneralPanel = 1, ChaptersPanel = 2, SoftSubtitlePanel = 3, HardSubtitlePanel = 4 };
    static int PanelHeight(int panel);

    explicit WindowSettings(QWidget *parent = nullptr);
    ~WindowSettings() override;

    // The opener's steps after the loader: size 520 x the panel's height,
    // title, panel, shown (a visible window stays where it is).
    void OpenPanel(int panel, const QString &title);
    int CurrentPanel() const;
    void SetPanel(int panel);

    // The close request: records the position, on the chapters page writes
    // the item's chapter file, hides the window. False when the file could not
    // be written: the user is told, the window stays open and the file is
    // removed, so that no job starts with stale chapters.
    bool RequestClose();
    // Where the window was at its latest close request (0 before the first).
    static QPoint SavedPosition();

    // The controls by name (tests) and by id.
    QWidget *Control(const QString &name) const;
    QWidget *Control(ContainerControl id) const;
    template <class W, class Key>
    W *Get(const Key &key) const
    {
        return qobject_cast<W *>(Control(key));
    }
    ChapterListModel &Chapters() const { return *m_chapterList; }

    // Fills a page from the item (LoadingControls set meanwhile; the soft
    // subtitle page on subtitle sub, the burned-in page on the item's
    // burned-in subtitle) and keeps the item; see SettingsPageLoaders.h.
    void LoadPage(int panel, const std::shared_ptr<batchObject> &item, int sub);
    // A page without its record: emptied and disabled (no edit can land anywhere).
    void ClearPage(int panel);
    int SoftSubtitleIndex() const { return m_softIndex; }
    int HardSubtitleIndex() const { return m_hardIndex; }

    // Control members the handlers use.
    QStackedWidget *PagePanel1 = nullptr;
    QComboBox *Convert_XPassEncodig = nullptr;
    QLineEdit *VideoFOURCC = nullptr;
    QComboBox *VideofourccSelector = nullptr;
    QLineEdit *VideoBrand = nullptr;
    QComboBox *VideobrandSelector = nullptr;
    QLineEdit *VideoFileSize = nullptr;
    QComboBox *VideoFileSizePresets = nullptr;
    QLineEdit *VideoMaxMuxingQueueSize = nullptr;
    QTableView *Convert_ChapterListbox = nullptr;
    QComboBox *Convert_ChapterSelector = nullptr;
    QComboBox *Convert_ChapterSelector1 = nullptr;
    QComboBox *Convert_SubtitleStreams = nullptr;
    QLineEdit *Convert_SubtitleExternalFile = nullptr;
    QLineEdit *Convert_Subtitleitoffset = nullptr;
    QComboBox *Convert_HardburningSubtitleStream = nullptr;
    QLineEdit *Convert_HardburningSubtitleExternalFile = nullptr;
    QPushButton *BevelButton1 = nullptr;
    QPushButton *BevelButton2 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    ColourSwatch *Convert_HardburningFontColor = nullptr;
    ColourSwatch *Convert_HardburningOutlineColor = nullptr;

    // Fills the chapters page from what the item's chapter file gives (the
    // chapters page's loader reads that file, then calls this).
    void FillChaptersPage(const ChapterPageData &page);

protected:
    // The page shown.
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void ConnectHandlers();

    void FillGeneralPage(const batchObject &item);
    void FillSoftSubtitlePage(const batchObject &item, int subtitle);
    void FillHardSubtitlePage(const batchObject &item, int subtitle);
    // Writes the chapter list into the chapter file of the item it belongs
    // to; false (told, and the file removed) when that fails.
    bool SaveChapters();

    // The records the pages edit, looked up at every change; null when the
    // loaded item or the page's record is gone, or no item is current.
    std::shared_ptr<batchObject> CurrentItem() const { return EditedItem(); }
    GeneralObject *GeneralRecord() const;
    ChaptersObject *ChaptersRecord() const;
    SubtitleObject *SubtitleRecord(int index) const;

    // Handlers that do more than store a field.
    void VideofourccSelector_Change();
    void VideobrandSelector_Change();
    void CheckTexts();
    void VideoFileSizePresets_Change();
    bool VideoFileSize_KeyDown();
    void VideoFileSize_LostFocus();
    void VideoMaxMuxingQueueSize_LostFocus();
    void Convert_XPassEncodig_Change();
    void Convert_ChapterSelector1_Change();
    void BevelButton1_Action();
    void BevelButton2_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void Convert_SubtitleStreams_Change();
    void Swatch_Click(ColourSwatch *swatch, const QString &prompt);
    void CheckField(QLineEdit *field, const QString &refusal);
    void SetCreateChapterMarkers(bool on);

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<GeneralObject>> m_general;
    std::unique_ptr<ControlTable<batchObject>> m_item;
    std::unique_ptr<ControlTable<ChaptersObject>> m_chaptersTable;
    std::unique_ptr<ControlTable<SubtitleObject>> m_soft;
    std::unique_ptr<ControlTable<SubtitleObject>> m_hard;
    std::unique_ptr<ControlTableSet> m_tables;
    ChapterListModel *m_chapterList = nullptr;
    int m_softIndex = -1;
    int m_hardIndex = -1;
    // The item whose chapters the list holds (its chapter file is written at close).
    std::weak_ptr<batchObject> m_chapterItem;
    bool m_quitting = false;
};

// The one window, made hidden on first use.
WindowSettings &WindowSettingsInstance();
// The window when it was made, else null.
WindowSettings *ExistingWindowSettings();
