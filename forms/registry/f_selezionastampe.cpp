/*
 * Lists the quick prints that suit the caller's kinds and returns the ticked ones with their
 * options. The constructor fills the grid through riempiStampe, spuntato keeps a single tick when
 * only one choice is allowed, and LeggiStampeScelte reads the rows back. Each row carries its
 * index in core::StampeVeloci as item data, which links the grid to the table. The date choice
 * lives in the global core::SceltaDataStampa: it is read when the dialog is built and replaced
 * only on confirmation.
 */
#include "forms/registry/f_selezionastampe.h"

#include "core/base/costanti.h"
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "records/settings/personalizzazioni.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::forms {

namespace {

// The display-screen questionnaire with or without the ergophthalmological assessment.
constexpr int kVdtErgoftalmologico = 14;
constexpr int kVdt = 15;

// Takes a pointer to one of the record's bool getters, so that any yes/no setting can be read from
// the current personalisation with one call.
bool impostazione(bool (records::TR_Personalizzazioni::*leggi)() const)
{
    return records::PersonalizzazioneCorrente(leggi);
}

// Whether a print starts with its signature box ticked. This depends on the customer switches:
// index 6 is ticked for both customers, 9 only for the first, 5 only for the second, and nothing
// is ticked elsewhere.
bool firmaIniziale(int indice)
{
    const auto tra = [indice](std::initializer_list<int> righe) {
        return std::find(righe.begin(), righe.end(), indice) != righe.end();
    };
    return (core::IsClienteCorvasi() && tra({1, 6, 9})) || (core::IsClienteTolsati() && tra({1, 5, 6, 7, 8}));
}

QTableWidgetItem *casella(bool spuntata)
{
    auto *c = new QTableWidgetItem;
    // Without ItemIsEditable the cell can be ticked but no text can be typed into it.
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    c->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
    return c;
}

bool spuntata(const QTableWidget *g, int riga, int colonna)
{
    const QTableWidgetItem *c = g->item(riga, colonna);
    // A cell that has no item counts as unticked.
    return c && c->checkState() == Qt::Checked;
}

} // namespace

TF_SelezionaStampe::TF_SelezionaStampe(const QList<TObjSelezioneStampe> &precedenti, quint32 tipi, bool sceltaSingola,
                                       bool nascondiPdf, bool mostraFirma, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , ASG_Stampe(new QTableWidget(0, 5, this))
    , MLChB_ComuneEmissioneDottoreStudio(new core::TML_CheckBox(u"Comune di emissione dottore/studio"_qs, this))
    , RG_DTStampaIdoneita(new QButtonGroup(this))
    , m_sceltaSingola(sceltaSingola)
    , m_nascondiPdf(nascondiPdf)
{
    setObjectName(u"F_SelezionaStampe"_qs);
    setWindowTitle(u"Seleziona stampe"_qs);
    ASG_Stampe->setObjectName(u"ASG_Stampe"_qs);
    ASG_Stampe->setHorizontalHeaderLabels(
        {u"Sel."_qs, u"Descrizione"_qs, u"Nr. Copie"_qs, u"Salva PDF"_qs, u"Firma"_qs});
    ASG_Stampe->verticalHeader()->hide();
    ASG_Stampe->horizontalHeader()->setSectionResizeMode(ColDescrizione, QHeaderView::Stretch);
    ASG_Stampe->setMinimumSize(520, 260);
    MLChB_ComuneEmissioneDottoreStudio->setObjectName(u"MLChB_ComuneEmissioneDottoreStudio"_qs);
    MLChB_ComuneEmissioneDottoreStudio->setChecked(impostazione(&records::TR_Personalizzazioni::GetDEF_STP_COM_STU));

    auto *gruppo = new QGroupBox(u"Data di stampa"_qs, this);
    gruppo->setObjectName(u"RG_DTStampaIdoneita"_qs);
    auto *voci = new QVBoxLayout(gruppo);
    int i = 0;
    // The button ids 0, 1 and 2 follow this order and are cast directly to and from
    // TSceltaDataStampa, so the entries cannot be reordered without changing the meaning of the
    // choice.
    for (const QString &voce : {u"Data Odierna"_qs, u"Data Visita Medica"_qs, u"Data Vuota"_qs}) {
        auto *r = new core::TML_RadioButton(voce, gruppo);
        r->setObjectName(u"RG_DTStampaIdoneita"_qs + QString::number(i));
        RG_DTStampaIdoneita->addButton(r, i++);
        voci->addWidget(r);
    }
    // button() returns null when no button has the stored value as its id; then nothing is
    // preselected.
    if (QAbstractButton *scelto = RG_DTStampaIdoneita->button(int(core::SceltaDataStampa)))
        scelto->setChecked(true);

    riempiStampe(precedenti, tipi);
    // The column is hidden but not idle: LeggiStampeScelte takes the number of copies from it, the
    // 1 set by riempiStampe.
    ASG_Stampe->setColumnHidden(ColCopie, true);
    ASG_Stampe->setColumnHidden(ColPdf, nascondiPdf);
    ASG_Stampe->setColumnHidden(ColFirma, !mostraFirma);
    // Connected only after the fill, because setItem emits cellChanged too. With a single choice,
    // each ticked row added would otherwise clear the ticks above it.
    connect(ASG_Stampe, &QTableWidget::cellChanged, this, &TF_SelezionaStampe::spuntato);

    auto *sotto = new QHBoxLayout;
    sotto->addWidget(MLChB_ComuneEmissioneDottoreStudio);
    sotto->addWidget(gruppo);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ASG_Stampe);
    layout->addLayout(sotto);
    layout->addWidget(Pulsanti());
    InstradaTasti({ASG_Stampe});
}

void TF_SelezionaStampe::riempiStampe(const QList<TObjSelezioneStampe> &precedenti, quint32 tipi)
{
    const bool ergoftalmologico = impostazione(&records::TR_Personalizzazioni::GetVAL_ERG);
    // A print whose kinds hold two of the caller's is listed once: twice, both ticked,
    // would print it twice.
    QList<int> elencate;
    // Rows come out by kind, then by index. With tipi 5, bits 0 and 2, the prints of kind 0 come
    // first, followed by those of kind 2 not yet listed.
    for (int tipo = 0; tipo < 32; ++tipo) {
        if ((tipi & (quint32(1) << tipo)) == 0)
            continue;
        // Index 0 of the table is never offered.
        for (int indice = 1; indice < int(core::StampeVeloci.size()); ++indice) {
            if ((core::StampeVeloci[size_t(indice)].Categorie & (quint32(1) << tipo)) == 0 || elencate.contains(indice))
                continue;
            // The two questionnaire forms exclude each other: the setting decides whether 14 or 15
            // can be listed.
            if ((indice == kVdtErgoftalmologico && !ergoftalmologico) || (indice == kVdt && ergoftalmologico))
                continue;
            elencate.append(indice);
            // Earlier choices are recognised by tipo alone, which is the table index.
            const bool scelta = std::any_of(precedenti.begin(), precedenti.end(),
                                            [indice](const TObjSelezioneStampe &s) { return s.tipo == indice; });
            const int r = ASG_Stampe->rowCount();
            ASG_Stampe->insertRow(r);
            ASG_Stampe->setItem(r, ColSel, casella(scelta));
            auto *nome = new QTableWidgetItem(QString::fromUtf16(core::StampeVeloci[size_t(indice)].Descrizione));
            nome->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            nome->setData(Qt::UserRole, indice);
            ASG_Stampe->setItem(r, ColDescrizione, nome);
            ASG_Stampe->setItem(r, ColCopie, new QTableWidgetItem(u"1"_qs));
            ASG_Stampe->setItem(r, ColPdf, casella(!m_nascondiPdf));
            ASG_Stampe->setItem(r, ColFirma, casella(firmaIniziale(indice)));
        }
    }
}

void TF_SelezionaStampe::spuntato(int riga, int colonna)
{
    // Only a fresh tick in the selection column clears the others. Removing a tick passes through,
    // so a single choice may also end up as none.
    if (!m_sceltaSingola || colonna != ColSel || !spuntata(ASG_Stampe, riga, ColSel))
        return;
    // Each setCheckState below would emit cellChanged and call this slot again. Only the widget's
    // own signals are held back; its model still tells the view to repaint.
    const QSignalBlocker blocco(ASG_Stampe);
    for (int r = 0; r < ASG_Stampe->rowCount(); ++r)
        if (r != riga)
            ASG_Stampe->item(r, ColSel)->setCheckState(Qt::Unchecked);
}

int TF_SelezionaStampe::Righe() const { return ASG_Stampe->rowCount(); }

QList<TObjSelezioneStampe> TF_SelezionaStampe::LeggiStampeScelte() const
{
    QList<TObjSelezioneStampe> scelte;
    for (int r = 0; r < ASG_Stampe->rowCount(); ++r) {
        if (!spuntata(ASG_Stampe, r, ColSel))
            continue;
        TObjSelezioneStampe s;
        // The index is narrowed to 8 bits, so the quick-print table must stay below 256 entries.
        s.tipo = quint8(ASG_Stampe->item(r, ColDescrizione)->data(Qt::UserRole).toInt());
        s.copie = ASG_Stampe->item(r, ColCopie)->text().toInt();
        // With the PDF column hidden the answer is no, whatever the cell holds.
        s.salvaPdf = !m_nascondiPdf && spuntata(ASG_Stampe, r, ColPdf);
        s.firma = spuntata(ASG_Stampe, r, ColFirma);
        scelte.append(s);
    }
    return scelte;
}

bool TF_SelezionaStampe::ComuneEmissioneDottoreStudio() const
{
    return MLChB_ComuneEmissioneDottoreStudio->isChecked();
}

core::TSceltaDataStampa TF_SelezionaStampe::DataStampa() const
{
    // checkedId() is -1 when no button is checked; qMax turns it into 0, the "Data Odierna" entry.
    return core::TSceltaDataStampa(qMax(0, RG_DTStampaIdoneita->checkedId()));
}

bool ApriSelezionaStampe(QList<TObjSelezioneStampe> &scelte, quint32 tipi, bool &comuneEmissione, bool sceltaSingola,
                         bool nascondiPdf, bool mostraFirma, QWidget *parent)
{
    TF_SelezionaStampe dialogo(scelte, tipi, sceltaSingola, nascondiPdf, mostraFirma, parent);
    // Checked before exec, so the user gets a message instead of an empty grid.
    if (dialogo.Righe() == 0) {
        core::Informa(u"Non sono presenti stampe veloci per questo tipo di visita / esame."_qs);
        return false;
    }
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // scelte served as the earlier selection until here and is now replaced. Confirming with
    // nothing ticked gives an empty list and still returns true.
    scelte = dialogo.LeggiStampeScelte();
    comuneEmissione = dialogo.ComuneEmissioneDottoreStudio();
    // The next dialog opens with this date preselected.
    core::SceltaDataStampa = dialogo.DataStampa();
    return true;
}

} // namespace vorkan::forms
