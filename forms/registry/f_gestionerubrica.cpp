/*
 * Maintains the entries of the address book through a list and an editor for one entry. The table
 * kCampi drives the editor: its controls are built from it, and a record's values are read into
 * them and written back by the same table. The list hands over a code, 0 for a new entry, and the
 * editor loads and saves the record under it.
 */
#include "forms/registry/f_gestionerubrica.h"

#include "core/base/notificatore.h"
#include "forms/registry/campieditor.h"
#include "records/company/agenda.h"
#include "records/company/tabellebase.h"
#include "services/modellogriglia.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <array>

namespace vorkan::forms {

namespace {

using R = records::TR_Rubrica;

// Each entry ties a control's object name and label to the getter and setter of one column, so
// another text field needs an entry here and a larger array size. I_ConfermaClick finds
// "MLE_Azienda" by name; a rename has to be made there too.
const std::array<CampoTesto<R>, 4> kCampi = {{
    {u"MLE_Azienda", u"Azienda", 40, &R::GetNOMINATIVO, &R::SetNOMINATIVO},
    {u"MLE_Telefono", u"Telefono", 16, &R::GetTELEFONO, &R::SetTELEFONO},
    {u"MLE_Fax", u"Fax", 16, &R::GetFAX, &R::SetFAX},
    {u"MLE_Email", u"Email", 60, &R::GetEMAIL, &R::SetEMAIL},
}};

const QString kErroreSalvataggio =
    u"Sono occorsi errori durante l'inserimento / aggiornamento del record in rubrica."_qs;

core::TFiltroRubrica filtroDi(int codice)
{
    core::TFiltroRubrica filtro;
    filtro.SetCOD_RUB(codice);
    return filtro;
}

} // namespace

TF_GestioneRubricaSingolo::TF_GestioneRubricaSingolo(int codice, core::Database *db, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , m_codice(codice)
    , m_db(db)
{
    setObjectName(u"F_GestioneRubricaSingolo"_qs);
    setWindowTitle(u"Rubrica"_qs);
    auto *modulo = new QFormLayout;
    // Must come before InstradaTasti and the loading below, which both use the controls made here.
    m_campi = std::make_unique<CampiTesto<R>>(this, modulo, kCampi);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(modulo);
    layout->addWidget(Pulsanti());
    InstradaTasti(m_campi->Controlli());
    setMinimumWidth(420);
    R voce(core::tstrUpdate, db);
    if (codice != 0 && records::CaricaNelRecord(voce, filtroDi(codice)))
        m_campi->Leggi(voce);
}

// Defaulted here, where CampiTesto is a complete type, because destroying m_campi needs its full
// definition.
TF_GestioneRubricaSingolo::~TF_GestioneRubricaSingolo() = default;

core::TML_Edit *TF_GestioneRubricaSingolo::Campo(const QString &nome) const
{
    // Gives null when no control has that name, so callers must pass a name from kCampi.
    return findChild<core::TML_Edit *>(nome);
}

void TF_GestioneRubricaSingolo::I_ConfermaClick()
{
    // The only required field. Trimming makes a name of blanks count as empty, though the text
    // itself is not changed.
    if (Campo(u"MLE_Azienda"_qs)->text().trimmed().isEmpty()) {
        core::Informa(u"Azienda non impostata.\r\n"_qs);
        return;
    }
    // An existing entry is loaded again before writing, so columns outside kCampi keep their
    // loaded values. Each failure returns without accept(), which leaves the dialog open with the
    // typed text.
    R voce(m_codice == 0 ? core::tstrInsert : core::tstrUpdate, m_db);
    if (m_codice != 0 && !records::CaricaNelRecord(voce, filtroDi(m_codice))) {
        core::Informa(kErroreSalvataggio, voce.GetUltimoErrore());
        return;
    }
    m_campi->Scrivi(voce);
    if (!core::SalvaRecord(&voce, false, false)) {
        core::Informa(kErroreSalvataggio, voce.GetUltimoErrore());
        return;
    }
    // For an inserted entry the code is known only after the save; Codice-style callers rely on it
    // being set before the dialog closes.
    m_codice = voce.GetCOD_RUB();
    accept();
}

bool ModificaRubrica(int &codice, core::Database *db, QWidget *parent)
{
    return ModificaVoce<TF_GestioneRubricaSingolo>(codice, db, parent);
}

TF_GestioneRubrica::TF_GestioneRubrica(core::Database *db, QWidget *parent)
    : ListaAgenda(parent, {u"Azienda"_qs, u"Telefono"_qs, u"Fax"_qs, u"Email"_qs},
                  u"Non è stata selezionata un'azienda valida."_qs,
                  u"Sei sicuro di voler cancellare l'azienda corrente dalla rubrica?"_qs)
    , m_db(db)
{
    setObjectName(u"F_GestioneRubrica"_qs);
    setWindowTitle(u"Rubrica"_qs);
}

bool TF_GestioneRubrica::Carica()
{
    Modello->Svuota();
    records::TRL_Rubrica voci(m_db);
    // An empty address book also returns false, but without an error text, and then counts as a
    // successful read.
    if (!voci.CaricaTutti(u"NOMINATIVO"_qs, false) && !voci.GetUltimoErrore().isEmpty()) {
        MostraErroreLettura(voci.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < voci.Conta(); ++i) {
        const R &v = *voci.Elemento(i);
        // The values must stay in the order of the column titles passed to ListaAgenda.
        AggiungiVoce(v.GetCOD_RUB(), {v.GetNOMINATIVO(), v.GetTELEFONO(), v.GetFAX(), v.GetEMAIL()});
    }
    return true;
}

bool TF_GestioneRubrica::Modifica(int &codice) { return ModificaRubrica(codice, m_db, this); }

bool TF_GestioneRubrica::Elimina(int codice, bool &trovata, QString &errore)
{
    // Only the code is set in the filter, so the delete concerns that one entry; the outcome goes
    // back through trovata and errore.
    R voce(core::tstrDelete, m_db);
    return EliminaVoce(voce, filtroDi(codice), trovata, errore);
}

bool ApriGestioneRubrica(core::Database *db, QWidget *parent) { return MostraLista<TF_GestioneRubrica>(db, parent); }

} // namespace vorkan::forms
