/*
 * Builds the metadata page from one table of control rows and connects it to a metadata record.
 * The constructor creates the controls and binds their changes to the record that m_record names;
 * Fill then picks the record, loads its values and enables or disables the page. The page refers
 * to the record only weakly, so it does not keep a removed record alive.
 */
#include "ui/editors/MetadataPage.h"

#include "model/BatchGlobals.h"
#include "model/LoadingControlsGuard.h"
#include "model/batchObject.h"

#include <QLabel>

namespace {

using M = MetadataObject;
constexpr auto Label = ControlKind::Label;
constexpr auto Edit = ControlKind::LineEdit;
constexpr auto Check = ControlKind::CheckBox;

// Expands to two table rows at the same top, a caption and its edit. Adjacent string literals
// join, so control "Title" gives the names "LabelTitle" and "Convert_MetadataTitle"; control must
// therefore be a literal.
#define QV_METADATA_ROW(control, text, member, top)                                                                \
    {.name = "Label" control, .kind = Label, .at = {10, top, 120, 22}, .caption = text},                           \
    {.name = "Convert_Metadata" control, .kind = Edit, .at = {135, top, 355, 22},                                  \
     .anchor = Anchor::TopLeftRight, .field = TextField(&M::member)}

const ControlRow<MetadataObject> kMetadataControls[] = {
    {.name = "Convert_MetadataCopy", .kind = Check, .at = {10, 10, 480, 22},
     .caption = "Copy Metadata from source", .field = FlagField(&M::Copy)},
    {.name = "Convert_MetadataRemove", .kind = Check, .at = {10, 34, 480, 22},
     .caption = "Discard all metadata from source", .field = FlagField(&M::Remove)},
    QV_METADATA_ROW("Title", "Title", Title, 66),
    QV_METADATA_ROW("Album", "Album", Album, 94),
    QV_METADATA_ROW("Author", "Author", Author, 122),
    QV_METADATA_ROW("Composer", "Composer", Composer, 150),
    QV_METADATA_ROW("Date", "Date", Date, 178),
    QV_METADATA_ROW("Genre", "Genre", Genre, 206),
    QV_METADATA_ROW("Language", "Language", Language, 234),
    QV_METADATA_ROW("Copyright", "Copyright", Copyright, 262),
    QV_METADATA_ROW("Description", "Description", Description, 290),
    QV_METADATA_ROW("Comment", "Comment", Comment, 318),
    QV_METADATA_ROW("Tracknumber", "Track Number", Tracknumber, 346),
    QV_METADATA_ROW("Show", "Show", Show, 374),
    QV_METADATA_ROW("EpisodeID", "Episode ID", EpisodeID, 402),
    QV_METADATA_ROW("ServiceName", "Service Name", ServiceName, 430),
    QV_METADATA_ROW("ServiceProvider", "Service Provider", ServiceProvider, 458),
};
#undef QV_METADATA_ROW

} // namespace

MetadataPage::MetadataPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MetadataPage"));
    resize(500, 490);
    // The same size as the resize above. The lowest row ends at 458 + 22 = 480 and the edits at
    // 135 + 355 = 490, which leaves a margin of 10 on both sides.
    m_layout = std::make_unique<DesignLayout>(this, QSize(500, 490));
    m_table = std::make_unique<ControlTable<MetadataObject>>(this, m_layout.get(), this);
    m_table->Create(kMetadataControls);
    // Has to come after Create, because the search finds only labels that already exist.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The lambda looks at m_record on each call, so a later Fill redirects edits without binding
    // again; it yields null once the record is gone.
    m_table->BindChanges(this, [this] { return m_record.lock().get(); });
}

MetadataPage::~MetadataPage() = default;

void MetadataPage::Fill(const batchObject &item, int index)
{
    LoadingControlsGuard loading;
    const QList<std::shared_ptr<MetadataObject>> &records = item.EncodeMetadataObjects;
    // No place named: the record shown before, where the item still holds
    // it, else the first.
    if (index < 0) {
        const std::shared_ptr<MetadataObject> shown = m_record.lock();
        // The search compares pointers, not contents, so the record is found again even if its
        // place in the list changed.
        index = shown ? int(records.indexOf(shown)) : -1;
        if (index < 0)
            index = 0;
    }
    // Index 0 on an empty list also ends up here as null; a null record loads default values and
    // disables the page.
    const std::shared_ptr<MetadataObject> record = index < records.size() ? records.at(index) : nullptr;
    // Switched before Load, so that a lookup during the load finds the new record and not the
    // previous one.
    m_record = record;
    m_table->Load(record ? *record : MetadataObject());
    setEnabled(record != nullptr);
}
