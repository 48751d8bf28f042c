/*
 * Shows the doctors as a sorted list and edits one of them in a dialog that saves it to the
 * database. The list is given only the texts it displays: to change or delete a doctor it reads
 * the record again by the name in column 0, and it reloads itself after a confirmed edit. The
 * editor works on the caller's record by reference. It fills its boxes from the record when built,
 * writes them back only after the checks pass, and accepts only once the save has succeeded.
 */
#include "forms/registry/f_gestione_dottori.h"

#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campieditor.h"
#include "forms/registry/f_selezionafirmadottore.h"
#include "records/company/campi.h"
#include "records/company/dottore.h"
#include "services/modellogriglia.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace vorkan::forms {

namespace {

using R = records::TR_Dottore;

// Each entry ties a box to a column of the record. Campo looks boxes up by their full name, with
// MLE_ in front, so "Nominativo" and "NumeroRSM" must keep these names for the lookups below.
const std::array<CampoTesto<R>, 16> kCampi = {{
    VORKAN_CAMPO_TESTO(u"Nominativo", u"Nominativo", 100, NOM_DOT),
    VORKAN_CAMPO_TESTO(u"Specializzazione", u"Specializzazione", 80, SPE_DOT),
    VORKAN_CAMPO_TESTO(u"Specializzazione2", u"Specializ. riga 2", 80, SPE_DOT_2),
    VORKAN_CAMPO_TESTO(u"ComNas", u"Nato a", 70, COM_NAS),
    VORKAN_CAMPO_TESTO(u"ProNas", u"Prov.", 2, PRO_NAS),
    VORKAN_CAMPO_TESTO(u"Indirizzo", u"Indirizzo", 50, IND_DOT),
    VORKAN_CAMPO_TESTO(u"Comune", u"Comune", 70, COM_DOT),
    VORKAN_CAMPO_TESTO(u"Provincia", u"Provincia", 2, PRO_DOT),
    VORKAN_CAMPO_TESTO(u"CAP", u"CAP", 5, CAP_DOT),
    VORKAN_CAMPO_TESTO(u"Telefono", u"Telefono", 15, TEL_DOT),
    VORKAN_CAMPO_TESTO(u"Cellulare", u"Cellulare", 15, CEL_DOT),
    VORKAN_CAMPO_TESTO(u"Fax", u"Fax", 15, FAX_DOT),
    VORKAN_CAMPO_TESTO(u"Email", u"Email", 100, EMA_DOT),
    VORKAN_CAMPO_TESTO(u"SitoInternet", u"Sito Internet", 100, SIT_DOT),
    VORKAN_CAMPO_TESTO(u"CodiceFiscale", u"Codice Fiscale", 16, COD_FIS),
    VORKAN_CAMPO_TESTO(u"NumeroRSM", u"Numero RSM", 20, NUM_RSM),
}};
// The names the Allegato 3B communication writes apart.
const std::array<CampoTesto<R>, 2> kCampi3B = {{
    VORKAN_CAMPO_TESTO(u"CognomeAll3B", u"Cognome", 0, COG_ALL_3B),
    VORKAN_CAMPO_TESTO(u"NomeAll3B", u"Nome", 0, NOM_ALL_3B),
}};

} // namespace

TF_Gestione_Dottori::TF_Gestione_Dottori(records::TR_Dottore &dottore, bool rsm, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"I_Annulla"_qs)
    , MLDTE_NatoIl(new core::TML_DTEdit(this))
    , MLCB_Sesso(new QComboBox(this))
    , L_FirmaAutografaImpostata(new QLabel(this))
    , B_FileFirma(new QPushButton(u"Seleziona file firma autografa"_qs, this))
    , m_dottore(dottore)
{
    setObjectName(u"F_Gestione_Dottori"_qs);
    setWindowTitle(u"Gestione Dottore"_qs);
    auto *modulo = new QFormLayout;
    m_campi = std::make_unique<CampiTesto<R>>(this, modulo, kCampi);
    auto *gruppo = new QGroupBox(u"All. 3B"_qs, this);
    auto *modulo3B = new QFormLayout(gruppo);
    m_campi3B = std::make_unique<CampiTesto<R>>(gruppo, modulo3B, kCampi3B);

    MLDTE_NatoIl->setObjectName(u"MLDTE_NatoIl"_qs);
    MLDTE_NatoIl->SetConDateNulle(true);
    // Rows count from 0: with one row per entry of kCampi, "Nato a" and "Prov." are rows 3 and 4,
    // so index 5 puts the date right after them and before "Indirizzo". Adding or removing an
    // entry above that point shifts this number.
    modulo->insertRow(5, u"il"_qs, MLDTE_NatoIl);
    MLCB_Sesso->setObjectName(u"MLCB_Sesso"_qs);
    modulo->addRow(u"Sesso"_qs, MLCB_Sesso);
    L_FirmaAutografaImpostata->setObjectName(u"L_FirmaAutografaImpostata"_qs);
    B_FileFirma->setObjectName(u"B_FileFirma"_qs);
    connect(B_FileFirma, &QPushButton::clicked, this, &TF_Gestione_Dottori::B_FileFirmaClick);
    modulo->addRow(L_FirmaAutografaImpostata, B_FileFirma);
    modulo->setRowVisible(Campo(u"MLE_NumeroRSM"_qs), rsm);

    m_campi->Leggi(dottore);
    m_campi3B->Leggi(dottore);
    // The name is the key for reading the record and for finding the signature file, so it can be
    // typed only while the record is in the insert state.
    Campo(u"MLE_Nominativo"_qs)->setEnabled(dottore.GetStato() == core::tstrInsert);
    MLDTE_NatoIl->ImpostaData(dottore.GetDAT_NAS());
    core::TRL_Sesso sessi(records::DatabaseDi(dottore));
    const core::Esito caricati = core::CaricaComponente(sessi, MLCB_Sesso);
    if (caricati)
        (void)core::SelezionaCodice(MLCB_Sesso, sessi, dottore.GetSESSO());
    // Must follow m_campi->Leggi, because the path of the signature file is worked out from the
    // name in the box.
    impostaEtichettaFirma();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(modulo);
    layout->addWidget(gruppo);
    layout->addWidget(Pulsanti());
    QList<QWidget *> tasti = m_campi->Controlli() + m_campi3B->Controlli();
    tasti << MLDTE_NatoIl << MLCB_Sesso;
    InstradaTasti(tasti);
    setMinimumWidth(560);
}

// Defined here because CampiTesto is only declared in the header, and the unique_ptr members need
// its full definition to delete their objects.
TF_Gestione_Dottori::~TF_Gestione_Dottori() = default;

core::TML_Edit *TF_Gestione_Dottori::Campo(const QString &nome) const { return findChild<core::TML_Edit *>(nome); }

void TF_Gestione_Dottori::impostaEtichettaFirma()
{
    const QString file = core::GetFileFirmaDottore(Campo(u"MLE_Nominativo"_qs)->text());
    L_FirmaAutografaImpostata->setText(!file.isEmpty() && QFile::exists(file) ? u"Firma autografa impostata"_qs
                                                                              : u"Firma autografa NON impostata"_qs);
}

// The path of the signature file depends on the name, so a blank name is refused before the choice
// opens. The name in the box counts, even when the doctor is not saved yet.
void TF_Gestione_Dottori::B_FileFirmaClick()
{
    const QString nome = Campo(u"MLE_Nominativo"_qs)->text();
    const QString file = core::GetFileFirmaDottore(nome);
    if (nome.trimmed().isEmpty() || file.isEmpty()) {
        core::Informa(u"Prima di selezionare il file della firma autografa, è necessario impostare il Nominativo del "
                      u"dottore."_qs);
        return;
    }
    (void)SelezionaFirmaDottore(file, this);
    impostaEtichettaFirma();
}

void TF_Gestione_Dottori::I_ConfermaClick()
{
    const QString nome = Campo(u"MLE_Nominativo"_qs)->text();
    QString errori;
    if (nome.trimmed().isEmpty())
        errori += u"Nominativo non impostato.\r\n"_qs;
    // Only a new doctor can clash, since the name box is disabled otherwise. The read has three
    // outcomes: true means that the name is taken, false with an error text means that the read
    // failed and nothing is saved, and false without one means that the name is free.
    if (m_dottore.GetStato() == core::tstrInsert && !nome.trimmed().isEmpty()) {
        records::TRL_Dottori gia(records::DatabaseDi(m_dottore));
        core::TFiltroDottori filtro;
        filtro.SetNOM_DOT(nome);
        if (gia.Carica(filtro, {}, false))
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
    m_campi->Scrivi(m_dottore);
    m_campi3B->Scrivi(m_dottore);
    m_dottore.SetDAT_NAS(MLDTE_NatoIl->LeggiData());
    // A combo with no selected entry has index -1 and gives 0; otherwise the code kept as the
    // entry's data is saved.
    m_dottore.SetSESSO(MLCB_Sesso->currentIndex() < 0 ? 0 : MLCB_Sesso->currentData().toInt());
    if (!core::SalvaRecord(&m_dottore, false, false)) {
        MostraErroreMemorizzazione(m_dottore.GetUltimoErrore());
        return;
    }
    accept();
}

bool ModificaDottore(records::TR_Dottore &dottore, bool rsm, QWidget *parent)
{
    TF_Gestione_Dottori editor(dottore, rsm, parent);
    return editor.exec() == QDialog::Accepted;
}

TF_Gestione_Dottori_Lista::TF_Gestione_Dottori_Lista(bool rsm, core::Database *db, QWidget *parent)
    : ListaAnagrafica(parent, u"ASG_Dottori"_qs, {u"Nominativo"_qs, u"Comune"_qs, u"Indirizzo"_qs})
    , m_rsm(rsm)
    , m_db(db)
{
    setObjectName(u"F_Gestione_Dottori_Lista"_qs);
    setWindowTitle(u"Dottori"_qs);
}

// Empties the grid before reading, so a failed read leaves no old rows on view. Having no doctors
// is a success with an empty grid: the read then returns false, but without an error text.
bool TF_Gestione_Dottori_Lista::Carica()
{
    Modello->Svuota();
    records::TRL_Dottori dottori(m_db);
    if (!dottori.Carica({}, u"NOM_DOT"_qs, false) && !dottori.GetUltimoErrore().isEmpty()) {
        MostraErroreLettura(dottori.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < dottori.Conta(); ++i) {
        const R &d = *dottori.Elemento(i);
        AggiungiVoce(0, {d.GetNOM_DOT(), d.GetCOM_DOT(), d.GetIND_DOT()});
    }
    Modello->sort(0, Qt::AscendingOrder);
    return true;
}

// Column 0 must hold the name exactly as stored, since it is the key for this read. A riga below 0
// gives an empty name, and LeggiVoce then receives false as its third argument.
std::unique_ptr<R> TF_Gestione_Dottori_Lista::leggi(int riga, core::TStatoRecord stato, const QString &mancante) const
{
    core::TFiltroDottori filtro;
    filtro.SetNOM_DOT(riga < 0 ? QString() : Modello->Testo(riga, 0));
    return LeggiVoce(std::make_unique<R>(stato, m_db), filtro, !filtro.GetNOM_DOT().isEmpty(), mancante);
}

void TF_Gestione_Dottori_Lista::PSB_NuovoClick()
{
    R dottore(core::tstrInsert, m_db);
    if (!ModificaDottore(dottore, m_rsm, this))
        return;
    (void)Carica();
    // The reload sorts the list, so the new doctor's row number is not known and the row is found
    // by name.
    SelezionaTesto(dottore.GetNOM_DOT());
}

void TF_Gestione_Dottori_Lista::PSB_ModificaClick()
{
    const int riga = RigaCorrente();
    const std::unique_ptr<R> dottore = leggi(riga, core::tstrUpdate, u"Dottore non trovato."_qs);
    if (!dottore || !ModificaDottore(*dottore, m_rsm, this))
        return;
    (void)Carica();
    SelezionaRiga(riga);
}

void TF_Gestione_Dottori_Lista::PSB_CancellaClick()
{
    const int riga = RigaCorrente();
    const std::unique_ptr<R> dottore = leggi(riga, core::tstrDelete, u"Record non trovato."_qs);
    if (!dottore)
        return;
    // The lambda borrows the local dottore, so it may run only while this method has not returned.
    // References are looked up by the doctor's name.
    CancellaConReferenze(riga, *dottore,
                         [&](QStringList &r) { return R::ControllaReferenze(dottore->GetNOM_DOT(), r, m_db); });
}

bool ApriGestioneDottori(bool rsm, core::Database *db, QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi(db))
        return false;
    return MostraLista<TF_Gestione_Dottori_Lista>(rsm, db, parent);
}

} // namespace vorkan::forms
