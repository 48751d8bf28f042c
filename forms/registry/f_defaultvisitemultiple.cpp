/*
 * Edits the default exams and periodicities proposed when several visits are entered at once. Each
 * slot pairs an exam list with a periodicity list, and a single shared block asks for visit type
 * and motivation once a slot holds the medical visit. Carica fills the lists and puts one stored
 * row in each slot, setting aside the rows that do not fit. Saving replaces the whole table, so
 * salva adds those rows back to the ones built from the slots. The signals of the lists keep the
 * block up to date, which makes the order of selections in Carica matter.
 */
#include "forms/registry/f_defaultvisitemultiple.h"

#include "core/base/notificatore.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/codes/widgets/caricaopzioni.h"

#include "forms/registry/griglieprotocollo.h"
#include "forms/registry/voci.h"
#include "records/company/predefiniti.h"

#include <QComboBox>
#include <QDialogButtonBox>

#include <QGridLayout>

#include <QLabel>
#include <QLineEdit>

#include <QSet>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// An exam or periodicity list: the visible entries and an empty choice first.
core::Esito riempi(QComboBox *combo, core::TRL_Tabelle &lista)
{
    core::Esito e = core::CaricaComponente(lista, combo);
    // The entry with code 0 is added only if the table does not already supply one, so that a
    // chosen exam can be cleared again without showing two empty lines.
    if (e.ok && combo->findData(0) < 0)
        combo->insertItem(0, QString(), 0);
    combo->setCurrentIndex(-1);
    return e;
}

} // namespace

TF_DefaultVisiteMultipla::TF_DefaultVisiteMultipla(QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
{
    setObjectName(u"F_DefaultVisiteMultipla"_qs);
    setWindowTitle(u"Default inserimento visite / esami multipla"_qs);
    m_griglia = new QGridLayout;
    m_griglia->addWidget(new QLabel(u"Esame"_qs, this), 0, 0);
    m_griglia->addWidget(new QLabel(u"Periodicità"_qs, this), 0, 1);
    QList<QWidget *> tasti;
    for (int n = 1; n <= NumeroSlot; ++n) {
        auto *esame = new QComboBox(this);
        esame->setObjectName(u"MLCB_Esame"_qs + QString::number(n));
        esame->setMinimumWidth(220);
        auto *periodicita = new QComboBox(this);
        periodicita->setObjectName(u"MLCB_Periodicita"_qs + QString::number(n));
        periodicita->setMinimumWidth(160);
        m_griglia->addWidget(esame, n, 0);
        m_griglia->addWidget(periodicita, n, 1);
        MLCB_Esame << esame;
        MLCB_Periodicita << periodicita;
        tasti << esame << periodicita;
        // Slots count from 0 while names and grid rows count from 1, row 0 being the headings. The
        // lambda needs its own copy of the number, because n changes with the loop.
        const int slot = n - 1;
        connect(esame, &QComboBox::currentIndexChanged, this, [this, slot] { ComboEsame(slot); });
    }

    m_blocco = new QWidget(this);
    m_blocco->setObjectName(u"P_TipoVisita"_qs);
    L_TipoVisita = new QLabel(u"Tipo Visita"_qs, m_blocco);
    L_MotivoVisita = new QLabel(u"Motivazione"_qs, m_blocco);
    L_AltroMotivoVisita = new QLabel(u"Ult. Motivazioni"_qs, m_blocco);
    MLCB_TipoVisita = new QComboBox(m_blocco);
    MLCB_TipoVisita->setObjectName(u"MLCB_TipoVisita"_qs);
    MLCB_MotivoVisita = new QComboBox(m_blocco);
    MLCB_MotivoVisita->setObjectName(u"MLCB_MotivoVisita"_qs);
    MLCB_MotivoVisita->setMinimumWidth(220);
    MLE_AltroMotivoVisita = new QLineEdit(m_blocco);
    MLE_AltroMotivoVisita->setObjectName(u"MLE_AltroMotivoVisita"_qs);
    MLE_AltroMotivoVisita->setMaxLength(60);
    auto *riga = new QGridLayout(m_blocco);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->addWidget(L_TipoVisita, 0, 0);
    riga->addWidget(L_MotivoVisita, 0, 1);
    riga->addWidget(L_AltroMotivoVisita, 0, 2);
    riga->addWidget(MLCB_TipoVisita, 1, 0);
    riga->addWidget(MLCB_MotivoVisita, 1, 1);
    riga->addWidget(MLE_AltroMotivoVisita, 1, 2);
    // The block stays hidden and outside the grid until ComboEsame places it.
    // MLCB_TipoVisitaChange relies on this state to decide whether to load motivations.
    m_blocco->hide();
    tasti << MLCB_TipoVisita << MLCB_MotivoVisita << MLE_AltroMotivoVisita;
    connect(MLCB_TipoVisita, &QComboBox::currentIndexChanged, this, &TF_DefaultVisiteMultipla::MLCB_TipoVisitaChange);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_griglia);
    layout->addWidget(Pulsanti());
    InstradaTasti(tasti);
}

TF_DefaultVisiteMultipla::~TF_DefaultVisiteMultipla() = default;

bool TF_DefaultVisiteMultipla::Carica()
{
    for (int s = 0; s < NumeroSlot; ++s) {
        core::TRL_Esame esami;
        core::TRL_Scadenza scadenze;
        // Keeps the exam list from calling ComboEsame while it is being filled. The blocker ends
        // with each pass of the loop, so later selections do send their signal.
        const QSignalBlocker blocco(MLCB_Esame[s]);
        // Both lists are filled before the loop body looks at either result, since the braces are
        // evaluated first; the first failure found is the one shown.
        for (const core::Esito &e : {riempi(MLCB_Esame[s], esami), riempi(MLCB_Periodicita[s], scadenze)}) {
            if (!e.ok) {
                core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
                return false;
            }
        }
    }
    core::CaricaCombo(core::TOL_TipoVisita(), MLCB_TipoVisita);
    MLCB_TipoVisita->setCurrentIndex(-1);

    records::TRL_Default_Visite_Multiple righe;
    if (!righe.CaricaTutti({}, false)) {
        // No rows and no error text means that nothing has been stored yet, and the dialog opens
        // with empty slots.
        if (righe.GetUltimoErrore().isEmpty())
            return true;
        MostraErroreLettura(righe.GetUltimoErrore());
        return false;
    }
    for (int k = 0; k < righe.Conta(); ++k) {
        records::TR_Default_Visite_Multiple *r = righe.Elemento(k);
        if (k >= NumeroSlot) {
            // Rows beyond the slots cannot be shown, yet replacing the table would delete them.
            // They are copied because righe ends with this function, and marked as inserts because
            // they will be written anew.
            auto copia = std::make_unique<records::TR_Default_Visite_Multiple>(core::tstrInsert);
            copia->CreaCopia(*r);
            m_eccedenti.push_back(std::move(copia));
            continue;
        }
        core::TRL_Esame esami;
        core::TRL_Scadenza scadenze;
        for (const core::Esito &e : {core::SelezionaCodice(MLCB_Esame[k], esami, r->GetCOD_ESA()),
                                     core::SelezionaCodice(MLCB_Periodicita[k], scadenze, r->GetCOD_SCA())}) {
            if (!e.ok) {
                core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
                return false;
            }
        }
        // The order counts here. Selecting the medical visit above has shown the block through
        // ComboEsame; then the type is set, the motivations of that type are loaded, and only then
        // can the stored motivation be found among them.
        if (MLCB_Esame[k]->currentText() == kVisitaMedica) {
            MLCB_TipoVisita->setCurrentIndex(MLCB_TipoVisita->findData(int(r->GetTIP_VIS())));
            // Called directly as well, because the list sends its signal only when its index
            // changes.
            MLCB_TipoVisitaChange();
            MLCB_MotivoVisita->setCurrentIndex(MLCB_MotivoVisita->findData(int(r->GetTIP_PER())));
            MLE_AltroMotivoVisita->setText(r->GetMOT_PER());
        }
    }
    return true;
}

// Asks for the block's own hidden flag. isVisible would also be false while the dialog is not yet
// on screen, which is the case when stored rows are loaded before it is shown.
bool TF_DefaultVisiteMultipla::bloccoVisibile() const { return !m_blocco->isHidden(); }

// Reacts only to the medical visit; choosing another exam leaves the block where it is. There is
// just one block, so a later slot with the medical visit moves it: for slot 2 it goes to grid row
// 3, beside that slot's lists.
void TF_DefaultVisiteMultipla::ComboEsame(int slot)
{
    if (MLCB_Esame[slot]->currentText() != kVisitaMedica)
        return;
    m_blocco->show();
    // The block stands beside the exam that asks for it.
    m_griglia->addWidget(m_blocco, slot + 1, 2);
    m_slotBlocco = slot;
}

void TF_DefaultVisiteMultipla::MLCB_TipoVisitaChange()
{
    // Clearing the list would lose the current motivation, so its text is kept and selected again
    // if the new type offers it too. Otherwise findText gives -1 and nothing is chosen.
    const QString motivo = MLCB_MotivoVisita->currentText();
    MLCB_MotivoVisita->clear();
    if (!bloccoVisibile())
        return;
    if (auto motivi = core::MotiviDelTipoVisita(CodiceScelto(MLCB_TipoVisita)))
        core::CaricaCombo(*motivi, MLCB_MotivoVisita);
    MLCB_MotivoVisita->setCurrentIndex(MLCB_MotivoVisita->findText(motivo));
}

bool TF_DefaultVisiteMultipla::salva()
{
    for (int s = 0; s < NumeroSlot; ++s) {
        // An exam and its periodicity go together: the slot is accepted with both or neither. An
        // exam with periodicity 0 stops the save before anything is written, and so does a
        // periodicity without an exam.
        if ((CodiceScelto(MLCB_Esame[s]) == 0) != (CodiceScelto(MLCB_Periodicita[s]) == 0)) {
            core::MostraMessaggio(u"Contrallare le impostazioni degli esami"_qs, {core::mbOk},
                                  core::TipoMessaggio::Informazioni);
            return false;
        }
    }
    // nuove owns the new rows while righe only points to them and to the surplus rows, in writing
    // order. Both must stay alive until SostituisciTutti has returned.
    std::vector<std::unique_ptr<records::TR_Default_Visite_Multiple>> nuove;
    std::vector<records::TR_Default_Visite_Multiple *> righe;
    QSet<int> esami;
    for (int s = 0; s < NumeroSlot; ++s) {
        const int esame = CodiceScelto(MLCB_Esame[s]);
        // An exam chosen twice keeps its first slot: the key allows one row per exam.
        if (esame == 0 || esami.contains(esame))
            continue;
        esami.insert(esame);
        auto r = std::make_unique<records::TR_Default_Visite_Multiple>(core::tstrInsert);
        r->SetCOD_ESA(esame);
        r->SetCOD_SCA(CodiceScelto(MLCB_Periodicita[s]));
        // The block exists once, so its type and motivation go into every row built from a slot.
        // Carica reads them back only from the row of the medical visit.
        r->SetTIP_VIS(qint16(CodiceScelto(MLCB_TipoVisita)));
        r->SetTIP_PER(qint16(CodiceScelto(MLCB_MotivoVisita)));
        r->SetMOT_PER(MLE_AltroMotivoVisita->text());
        righe.push_back(r.get());
        nuove.push_back(std::move(r));
    }
    for (const auto &e : m_eccedenti) {
        // A surplus row gives way to a slot with the same exam. If exam 7 is among the surplus
        // rows and the user now picks 7 in a slot, the slot's periodicity is written and the old
        // row is dropped, which keeps the key unique.
        if (!esami.contains(e->GetCOD_ESA())) {
            esami.insert(e->GetCOD_ESA());
            righe.push_back(e.get());
        }
    }
    records::TRL_Default_Visite_Multiple lista;
    if (lista.SostituisciTutti(righe))
        return true;
    MostraErroreMemorizzazione(lista.GetUltimoErrore());
    return false;
}

// An incomplete slot or a failed write has already been reported by salva, and the dialog stays
// open with its choices.
void TF_DefaultVisiteMultipla::I_ConfermaClick()
{
    if (salva())
        accept();
}

bool ApriDefaultVisiteMultiple(QWidget *parent) { return ApriDialogo<TF_DefaultVisiteMultipla>(parent); }

} // namespace vorkan::forms
