/*
 * Maintains the archive of contacts with a list window and an editor for a single contact. The
 * list shows a few columns, and changing or deleting reads the chosen record again by its code
 * instead of relying on the grid. The editor moves texts between record and fields through the
 * kCampi table and does the saving itself, so the list has only to reload and restore the
 * selection when ModificaReferente returns true.
 */
#include "forms/registry/f_referenti.h"

#include "core/base/notificatore.h"
#include "core/db/myrecord.h"
#include "forms/registry/campieditor.h"
#include "records/company/campi.h"
#include "records/company/referenti.h"
#include "services/modellogriglia.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <array>

namespace vorkan::forms {

namespace {

using R = records::TR_Referente;

// Each entry ties a field's name and label to a column of the record, and both reading and writing
// go through this table. The constructor and the confirmation look up "MLE_Nominativo" by name, so
// renaming the first entry means changing them too. The count 14 has to follow the entries.
const std::array<CampoTesto<R>, 14> kCampi = {{
    VORKAN_CAMPO_TESTO(u"Nominativo", u"Ragione Sociale", 100, NOM_REF),
    VORKAN_CAMPO_TESTO(u"ComLeg", u"Comune", 60, COM_LEG),
    VORKAN_CAMPO_TESTO(u"ProLeg", u"Prov.", 2, PRO_LEG),
    VORKAN_CAMPO_TESTO(u"CapLeg", u"CAP", 5, CAP_LEG),
    VORKAN_CAMPO_TESTO(u"IndLeg", u"Indirizzo", 40, IND_LEG),
    VORKAN_CAMPO_TESTO(u"Telefono", u"Telefono", 16, TELEFONO),
    VORKAN_CAMPO_TESTO(u"Fax", u"Fax", 16, FAX),
    VORKAN_CAMPO_TESTO(u"CodFis", u"Codice Fiscale", 16, COD_FIS),
    VORKAN_CAMPO_TESTO(u"ParIva", u"Partita IVA", 16, PAR_IVA),
    VORKAN_CAMPO_TESTO(u"Email", u"Email", 50, EMAIL),
    VORKAN_CAMPO_TESTO(u"Pec", u"Pec", 50, PEC),
    VORKAN_CAMPO_TESTO(u"NomeBanca", u"Nome Banca", 100, BANCA_NOME),
    VORKAN_CAMPO_TESTO(u"FilialeBanca", u"Filiale Banca", 100, BANCA_FIL),
    VORKAN_CAMPO_TESTO(u"IBAN", u"IBAN", 27, BANCA_IBAN),
}};

} // namespace

// The record stays the caller's and is held by reference, so it must outlive the editor. The
// fields have to be created before Leggi fills them and before Campo can find one.
TF_Gestione_Referente::TF_Gestione_Referente(records::TR_Referente &referente, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , m_referente(referente)
{
    setObjectName(u"F_Gestione_Referente"_qs);
    setWindowTitle(u"Referente"_qs);
    auto *modulo = new QFormLayout;
    m_campi = std::make_unique<CampiTesto<R>>(this, modulo, kCampi);
    m_campi->Leggi(referente);
    Campo(u"MLE_Nominativo"_qs)->setEnabled(referente.GetStato() == core::tstrInsert);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(modulo);
    layout->addWidget(Pulsanti());
    setMinimumWidth(520);
}

// Defined here because the header only declares CampiTesto, and destroying m_campi needs its full
// type.
TF_Gestione_Referente::~TF_Gestione_Referente() = default;

// Gives null when no field has that object name.
core::TML_Edit *TF_Gestione_Referente::Campo(const QString &nome) const { return findChild<core::TML_Edit *>(nome); }

void TF_Gestione_Referente::I_ConfermaClick()
{
    const QString nome = Campo(u"MLE_Nominativo"_qs)->text();
    QString errori;
    if (nome.trimmed().isEmpty())
        errori += u"Nominativo non impostato.\r\n"_qs;
    // The search for a duplicate is for new contacts: a stored one would find itself, and its name
    // is locked anyway.
    if (m_referente.GetStato() == core::tstrInsert && !nome.trimmed().isEmpty()) {
        records::TRL_Referenti gia(records::DatabaseDi(m_referente));
        core::TFiltroReferente filtro;
        filtro.SetDescrizione(nome);
        // Three outcomes: a row found means the name is taken; false with an error text is a
        // failed read and stops before anything is written; false without one means the name is
        // free.
        if (gia.Carica(filtro, false))
            errori += u"Informazione già presente in archivio.\r\n"_qs;
        else if (!gia.GetUltimoErrore().isEmpty()) {
            MostraErroreLettura(gia.GetUltimoErrore());
            return;
        }
    }
    if (!errori.isEmpty()) {
        core::Informa(errori);
        return;
    }
    // The record is touched only once the checks have passed, so a refused name leaves it as it
    // was. After a failed save it already holds the typed texts, and the next confirmation writes
    // them again.
    m_campi->Scrivi(m_referente);
    if (!core::SalvaRecord(&m_referente, false, false)) {
        MostraErroreMemorizzazione(m_referente.GetUltimoErrore());
        return;
    }
    accept();
}

bool ModificaReferente(records::TR_Referente &referente, QWidget *parent)
{
    TF_Gestione_Referente editor(referente, parent);
    return editor.exec() == QDialog::Accepted;
}

TF_Referenti::TF_Referenti(core::Database *db, QWidget *parent)
    : ListaAnagrafica(parent, u"ASG_Dati"_qs,
                      {u"Descrizione"_qs, u"Comune"_qs, u"Prov."_qs, u"Indirizzo"_qs, u"CAP"_qs, u"Telefono"_qs,
                       u"Fax"_qs, u"Email"_qs})
    , m_db(db)
{
    setObjectName(u"F_Referenti"_qs);
    setWindowTitle(u"Referenti"_qs);
}

bool TF_Referenti::Carica()
{
    // The grid is emptied before reading, so a failed read leaves the empty row and not outdated
    // contacts.
    Modello->Svuota();
    records::TRL_Referenti referenti(m_db);
    if (!referenti.Carica({}, false) && !referenti.GetUltimoErrore().isEmpty()) {
        Modello->AssicuraRigaVuota();
        MostraErroreLettura(referenti.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < referenti.Conta(); ++i) {
        const R &r = *referenti.Elemento(i);
        // The code becomes the row's key, from which leggi later finds the record. The texts must
        // keep the order of the headings given in the constructor, with the address before the
        // postal code.
        AggiungiVoce(r.GetCOD_REF(),
                     {r.GetNOM_REF(), r.GetCOM_LEG(), r.GetPRO_LEG(), r.GetIND_LEG(), r.GetCAP_LEG(), r.GetTELEFONO(),
                      r.GetFAX(), r.GetEMAIL()});
    }
    Modello->AssicuraRigaVuota();
    return true;
}

void TF_Referenti::PSB_NuovoClick()
{
    R referente(core::tstrInsert, m_db);
    if (!ModificaReferente(referente, this))
        return;
    (void)Carica();
    // The new contact's position is not known after the reload, so it is looked up by its name.
    SelezionaTesto(referente.GetNOM_REF());
}

std::unique_ptr<R> TF_Referenti::leggi(int riga, core::TStatoRecord stato, const QString &mancante) const
{
    core::TFiltroReferente filtro;
    // No current row becomes code 0, and the third argument below tells LeggiVoce whether there is
    // a code to look for.
    filtro.SetCodice(riga < 0 ? 0 : Chiave(riga));
    return LeggiVoce(std::make_unique<R>(stato, m_db), filtro, filtro.GetCodice() != 0, mancante);
}

void TF_Referenti::PSB_ModificaClick()
{
    const int riga = RigaCorrente();
    const std::unique_ptr<R> referente = leggi(riga, core::tstrUpdate, u"Referente non trovato."_qs);
    if (!referente || !ModificaReferente(*referente, this))
        return;
    (void)Carica();
    // The row number was taken before the editor opened, because the reload empties the grid and
    // rebuilds it.
    SelezionaRiga(riga);
}

void TF_Referenti::PSB_CancellaClick()
{
    const int riga = RigaCorrente();
    const std::unique_ptr<R> referente = leggi(riga, core::tstrDelete, u"Record non trovato."_qs);
    if (!referente)
        return;
    // The function given here checks by code whether the contact may be deleted and receives the
    // list for the references. It captures by reference, which holds because the record and the
    // call share this scope.
    CancellaConReferenze(riga, *referente,
                         [&](QStringList &r) { return R::IsEliminabile(referente->GetCOD_REF(), r, m_db); });
}

bool ApriGestioneReferenti(core::Database *db, QWidget *parent) { return MostraLista<TF_Referenti>(db, parent); }

} // namespace vorkan::forms
