/*
 * Shows the documents of an employee, or of a company when the employee code is 0, in a grid with
 * buttons to add, open, scan, join, export, sign, print and send them. Imposta sets the owner and
 * the database, and Carica then loads the grid; the handlers read those members at the click, so
 * they follow the owner set last. Work beyond the grid goes to services fetched through getters
 * that may return null, which hides the related buttons. Phone, tax code, name and email come from
 * the callbacks in m_recapiti when a document is sent.
 */
#include "forms/registry/fr_documentidipendente.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/comandidocumenti.h"
#include "forms/registry/gaugeinvioemail.h"
#include "forms/registry/portaleprenotazioni.h"
#include "forms/registry/scansionedocumenti.h"
#include "records/settings/personalizzazioni.h"
#include "services/documentipdf.h"

#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>


namespace vorkan::forms {

// Button visibility is mostly settled here, once, from the services present at this moment, so
// they must be registered before the tab is built. The owner is not known yet: Imposta has to
// follow before any command is used.
TFR_DocumentiDipendente::TFR_DocumentiDipendente(Recapiti recapiti, QWidget *parent)
    : QWidget(parent)
    , m_recapiti(std::move(recapiti))
{
    setObjectName(u"TS_Documenti"_qs);
    ASG_Dip_Documenti = new core::TGrigliaDocumenti(this);
    ASG_Dip_Documenti->setObjectName(u"ASG_Dip_Documenti"_qs);
    auto rapido = [this](const QString &nome, const QString &testo, const QString &suggerimento) {
        QToolButton *b = core::CreaPulsanteRapido(this, nome, testo);
        b->setToolTip(suggerimento);
        return b;
    };
    auto pulsante = [this](const QString &nome, const QString &testo, const QString &suggerimento) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(nome);
        p->setToolTip(suggerimento);
        // Inside a dialog a QPushButton is auto-default, and Enter pressed in another field could
        // trigger it. Turning this off keeps a stray Enter from starting a print or a deletion.
        p->setAutoDefault(false);
        return p;
    };
    SB_Add_Documento = rapido(u"SB_Add_Documento"_qs, u"Aggiungi"_qs, u"Aggiunge un documento"_qs);
    SB_Del_Documento = rapido(u"SB_Del_Documento"_qs, u"Elimina"_qs, u"Cancella il documento"_qs);
    SB_Ren_Documento = rapido(u"SB_Ren_Documento"_qs, u"Rinomina"_qs, u"Rinomina il documento selezionato"_qs);
    SB_Open_Documento = rapido(u"SB_Open_Documento"_qs, u"Apri"_qs, u"Apre documento corrente"_qs);
    SB_Scansiona = pulsante(u"SB_Scansiona"_qs, u"Scansiona"_qs, u"Scansione un nuovo documento"_qs);
    SB_MergePdf = pulsante(u"SB_MergePdf"_qs, u"Unisci Pdf"_qs, u"Genera unico doc. Pdf da più doc. Pdf"_qs);
    SB_MergeDocPdf = pulsante(u"SB_MergeDocPdf"_qs, u"Unisci P+D"_qs,
                              u"Genera unico doc. Pdf da più doc. Word e Pdf"_qs);
    SB_CopiaDocDip = pulsante(u"SB_CopiaDocDip"_qs, u"Esporta"_qs,
                              u"Copia i documenti del dipendente in una cartella a piacere"_qs);
    SB_CopiaDocDip2 = pulsante(u"SB_CopiaDocDip2"_qs, u"Esporta 2"_qs,
                               u"Copia il documento corrente in una cartella a piacere"_qs);
    // Belongs to the visit window alone; AttivaComandiVisita brings it back.
    SB_CopiaDocDip2->setVisible(false);
    PSB_PrintAll = pulsante(u"PSB_PrintAll"_qs, u"Stampa"_qs, u"Stampa tutti i documenti del dipendente"_qs);
    PSB_InviaEmail = pulsante(u"PSB_InviaEmail"_qs, u"Invia"_qs, u"Invia per email il documento selezionato"_qs);
    PSB_FirmaDocumento = pulsante(u"PSB_FirmaDocumento"_qs, u"Firma"_qs, u"Firma documento"_qs);
    PSB_DowloadFile = pulsante(u"PSB_DowloadFile"_qs, u"Download"_qs, u"Download documento"_qs);
    PSB_EliminaPiu = pulsante(u"PSB_EliminaPiu"_qs, u"Elimina+"_qs, u"Elimina più documenti insieme"_qs);
    PSB_InvioSMS = pulsante(u"PSB_InvioSMS"_qs, u"Invia SMS"_qs, u"Invia per SMS il documento selezionato"_qs);
    PSB_GeneraInviaCartella = pulsante(u"PSB_GeneraInviaCartella"_qs, u"Cartella S."_qs,
                                       u"Genera-Invia Cartella Sanitarua"_qs);
    G_Email = new QProgressBar(this);
    G_Email->setObjectName(u"G_Email"_qs);
    G_Email->setVisible(false);
    // The gauge works on the bar created just above, so the bar has to exist first. The bar starts
    // hidden.
    m_gauge = std::make_unique<GaugeInvioEmail>(G_Email);
    SB_Scansiona->setVisible(GetScansioneDocumenti() != nullptr);
    for (QPushButton *p :
         {SB_MergePdf, SB_MergeDocPdf, SB_CopiaDocDip, PSB_DowloadFile, PSB_InviaEmail, PSB_GeneraInviaCartella})
        p->setVisible(GetOperazioniDocumenti() != nullptr);
    AggiornaInvioSMS();
    PSB_PrintAll->setVisible(core::GetUfficioDocumenti() != nullptr);
    DisponiSchedaElenco(this,
                        {SB_Add_Documento, SB_Del_Documento, SB_Ren_Documento, SB_Open_Documento, SB_Scansiona,
                         SB_MergePdf, SB_MergeDocPdf, SB_CopiaDocDip, SB_CopiaDocDip2, PSB_PrintAll, PSB_InviaEmail,
                         PSB_FirmaDocumento, PSB_DowloadFile, PSB_EliminaPiu, PSB_InvioSMS, PSB_GeneraInviaCartella,
                         G_Email},
                        ASG_Dip_Documenti);

    core::TGrigliaDocumenti *g = ASG_Dip_Documenti;
    CollegaComandiDocumenti(*g, SB_Add_Documento, SB_Ren_Documento, SB_Del_Documento, SB_Open_Documento);
    // A double click goes through the Open button and not straight to the grid, so both ways share
    // one handler, and a disabled button blocks both.
    connect(g, &QTableWidget::cellDoubleClicked, SB_Open_Documento, &QToolButton::click);
    connect(PSB_PrintAll, &QPushButton::clicked, this, [g] { g->StampaDocumentiGriglia(); });
    connect(SB_Scansiona, &QPushButton::clicked, this, [this, g] { ScansionaInGriglia(window(), *g); });
    connect(PSB_EliminaPiu, &QPushButton::clicked, this, [g] { EliminaPiuDocumenti(*g); });
    connect(PSB_FirmaDocumento, &QPushButton::clicked, this, [g] {
        FirmaDocumentoGriglia(*g, records::PersonalizzazioniCaricate(),
                              core::CertificatiFirmaCerta::ConCertificato);
    });
    connect(PSB_InvioSMS, &QPushButton::clicked, this, &TFR_DocumentiDipendente::PSB_InvioSMSClick);
    connect(PSB_InviaEmail, &QPushButton::clicked, this, &TFR_DocumentiDipendente::PSB_InviaEmailClick);
    // The lambda captures this and not the codes, so it uses the owner in force at the click. The
    // service is fetched and tested again, since a visible button does not prove it is still
    // there.
    connect(SB_MergePdf, &QPushButton::clicked, this, [this] {
        if (OperazioniDocumenti *o = GetOperazioniDocumenti())
            o->UnisciPdfGriglia(window(), *ASG_Dip_Documenti, m_azienda, m_dipendente, m_db);
    });
    connect(SB_MergeDocPdf, &QPushButton::clicked, this, [this] {
        OperazioniDocumenti *o = GetOperazioniDocumenti();
        // The grid is read again only if the join reports success; otherwise its rows and the
        // current selection are left alone.
        if (o && o->UnisciDocumentiWordPdf(m_azienda, m_dipendente, m_db))
            ASG_Dip_Documenti->CaricaGrigliaDocumenti();
    });
    connect(SB_CopiaDocDip2, &QPushButton::clicked, this, &TFR_DocumentiDipendente::SB_CopiaDocDip2Click);
    connect(SB_CopiaDocDip, &QPushButton::clicked, this, [this] {
        if (OperazioniDocumenti *o = GetOperazioniDocumenti())
            o->EsportaDocumentiDipendente(m_azienda, m_dipendente, m_db);
    });
    connect(PSB_GeneraInviaCartella, &QPushButton::clicked, this, [this] {
        if (OperazioniDocumenti *o = GetOperazioniDocumenti()) {
            o->GeneraInviaCartella(m_azienda, m_dipendente, m_db);
            // The reload does not depend on a result, so the grid shows what is in the folder
            // however the operation ended.
            ASG_Dip_Documenti->CaricaGrigliaDocumenti();
        }
    });
    connect(PSB_DowloadFile, &QPushButton::clicked, this, [this] {
        const QString nome = NomeDocumentoCorrente(*ASG_Dip_Documenti);
        OperazioniDocumenti *o = GetOperazioniDocumenti();
        // With no document on the current row the name is empty and the click does nothing.
        if (o && !nome.isEmpty())
            o->CopiaDocumentoConNome(false, true, m_azienda, nome, m_dipendente, m_db);
    });
}

// Defaulted here and not in the class, because the unique_ptr to GaugeInvioEmail needs the
// complete type to delete it, and this file includes it.
TFR_DocumentiDipendente::~TFR_DocumentiDipendente() = default;

// Gives the same owner to the handlers, through the members, and to the grid. Changing one without
// the other would make the buttons act on a different employee from the one listed. Call it before
// Carica.
void TFR_DocumentiDipendente::Imposta(int azienda, int dipendente, core::Database *db)
{
    m_azienda = azienda;
    m_dipendente = dipendente;
    m_db = db;
    core::ProprietarioArchivio proprietario;
    proprietario.codiceAzienda = azienda;
    proprietario.codiceDipendente = dipendente;
    ASG_Dip_Documenti->SetProprietario(proprietario, db);
}

void TFR_DocumentiDipendente::Carica() { ASG_Dip_Documenti->CaricaGrigliaDocumenti(); }

// Kept apart from the constructor so that the button can be brought up to date when the setting
// behind it changes.
void TFR_DocumentiDipendente::AggiornaInvioSMS() { PSB_InvioSMS->setVisible(core::IsClientePervina()); }

// The callback runs at once and is not stored. It must not be empty, or calling it throws
// std::bad_function_call.
void TFR_DocumentiDipendente::ImpostaAspettoGriglia(const std::function<void(QTableWidget &)> &aspetto)
{
    aspetto(*ASG_Dip_Documenti);
}

// m_visita also changes the wording of the missing address message in PSB_InviaEmailClick.
void TFR_DocumentiDipendente::AttivaComandiVisita()
{
    m_visita = true;
    SB_CopiaDocDip2->setVisible(GetOperazioniDocumenti() != nullptr);
}

// The two flags are opposites, so just one folder is asked for: company 7 with employee 0 gives
// the company's folder, company 7 with employee 42 gives the employee's.
void TFR_DocumentiDipendente::SB_CopiaDocDip2Click()
{
    OperazioniDocumenti *o = GetOperazioniDocumenti();
    if (!o)
        return;
    // The folder the grid lists: asking for the company's and the employee's at once would
    // give a folder named after the company among the employees'.
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(m_dipendente == 0, m_dipendente != 0, m_azienda,
                                                                       m_dipendente, m_db);
    if (!cartella.ok) {
        core::Informa(u"Percorso documento non individuato"_qs);
        return;
    }
    // The empty row of an empty folder, or a sub-folder, names nothing to copy.
    if (NomeDocumentoCorrente(*ASG_Dip_Documenti).isEmpty())
        return;
    // The row is read after the name test above, which rules out a current row with no document on
    // it.
    const core::RigaArchivio riga = ASG_Dip_Documenti->GetRiga(ASG_Dip_Documenti->currentRow());
    o->CopiaDocumentoInCartella(m_dipendente, core::FileRigaArchivio(cartella.percorso, riga), m_db);
}

// Sends one file to the portal for the employee's phone. Contacts are checked first, then the
// folder, then the files, so nothing is joined or uploaded while something is missing.
void TFR_DocumentiDipendente::PSB_InvioSMSClick()
{
    // A callback may be unset, and calling an empty std::function throws, so that case is read as
    // an empty text.
    const QString telefono = m_recapiti.telefono ? m_recapiti.telefono().trimmed() : QString();
    const QString codiceFiscale = m_recapiti.codiceFiscale ? m_recapiti.codiceFiscale().trimmed() : QString();
    if (telefono.isEmpty()) {
        core::Informa(u"E' necessario impostare il numero di telefono del dipendente."_qs);
        return;
    }
    // An Italian personal tax code has 16 characters. Just the length is tested, not the check
    // character, and an empty code fails here as well.
    if (codiceFiscale.size() != 16) {
        core::Informa(u"E' necessario impostare il numero di telefono ed il codice fiscale del dipendente."_qs);
        return;
    }
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, m_azienda, m_dipendente, m_db);
    if (!cartella.ok) {
        core::Errore(u"Errore occorso in generazione percorso documenti dipendente."_qs, cartella.errore);
        return;
    }
    QStringList file;
    for (const core::RigaArchivio &r : RigheDaInviare(*ASG_Dip_Documenti))
        file.append(core::FileRigaArchivio(cartella.percorso, r));
    if (file.isEmpty())
        return;
    QString unito;
    // The joined file holds health data: it lives only as long as its upload.
    const auto rimuovi = qScopeGuard([&unito] {
        // unito is captured by reference, so the guard sees the value it has on leaving, after any
        // of the returns below. It is set only after a successful join: with a single file it
        // stays empty, and the employee's own document is not deleted.
        if (!unito.isEmpty())
            QFile::remove(unito);
    });
    // A single file skips this block and may be of any type. With more than one, the suffix is
    // compared in upper case, so "a.pdf" and "b.PDF" pass while "a.pdf" with "c.docx" stops before
    // anything is joined.
    if (file.size() > 1) {
        for (const QString &f : file)
            if (QFileInfo(f).suffix().toUpper() != u"PDF"_qs) {
                core::Errore(u"Per l'invio SMS è necessario selezionare solo file pdf."_qs);
                return;
            }
        QString errore;
        if (!services::UnisciDocumentiPdf(file, errore)) {
            core::Errore(u"ATTENZIONE!!! Errori occorsi nell' unione dei file pdf."_qs, errore);
            return;
        }
        // After a successful join the first entry of the list is taken as the joined file.
        // Recording it here hands it to the guard, and the same entry is then uploaded.
        unito = file.first();
    }
    const QString documento = file.first();
    // The grid may be older than the folder, so a file removed in the meantime is caught here and
    // not during the upload.
    if (documento.isEmpty() || !QFileInfo(documento).isFile()) {
        core::Errore(u"File  "_qs + documento + u" non trovato."_qs);
        return;
    }
    QString errore;
    if (CaricaDocumentoPortale(telefono, codiceFiscale, documento, m_dipendente, errore))
        core::Informa(u"Invio SMS avvenuto con SUCCESSO."_qs);
    else
        core::Errore(u"ATTENZIONE!!! ERRORE occorso in fase di invio SMS."_qs, errore);
}

// Mails the chosen rows to the employee. Unlike the SMS path it passes a list of files without
// joining them or checking their type.
void TFR_DocumentiDipendente::PSB_InviaEmailClick()
{
    OperazioniDocumenti *o = GetOperazioniDocumenti();
    if (!o)
        return;
    const auto testo = [](const std::function<QString()> &f) { return f ? f().trimmed() : QString(); };
    // The fields are filled by position: surname, then name, then email. All three are strings, so
    // a swap would compile unnoticed.
    DestinatarioDocumenti destinatario{m_azienda, m_dipendente, testo(m_recapiti.cognome), testo(m_recapiti.nome),
                                       testo(m_recapiti.email)};
    if (destinatario.email.isEmpty()) {
        core::Errore(m_visita ? u"Email dipendente non impostata."_qs : u"Email non impostata."_qs);
        return;
    }
    // The wait cursor lasts until this object leaves scope. It is created after the address check
    // so that the error message appears with the normal pointer.
    const core::CursoreAttesa attesa;
    const QStringList file = NomiFileRighe(*ASG_Dip_Documenti, RigheDaInviare(*ASG_Dip_Documenti));
    if (!file.isEmpty())
        o->InviaDocumentiEmail(destinatario, file, this, m_db);
}

// These three calls pass the progress of a mailing to m_gauge, which drives the bar: start with
// the total, advance with the amount sent, then end.
void TFR_DocumentiDipendente::InizioInvioEmail(qint64 totale) { m_gauge->InizioInvioEmail(totale); }

void TFR_DocumentiDipendente::AvanzamentoInvioEmail(qint64 inviati) { m_gauge->AvanzamentoInvioEmail(inviati); }

void TFR_DocumentiDipendente::FineInvioEmail() { m_gauge->FineInvioEmail(); }

} // namespace vorkan::forms
