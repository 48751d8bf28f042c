/*
 * Fills Word templates for the employees of the deadline grid: exam documents for all rows, and
 * consent documents for the company of one row. TDocumentiEsame holds the state of an exam run:
 * its constructor reads the exam table, GeneraDocumentiRiga decides which exams a row stands for,
 * and GeneraDocumentoEsame picks the template, loads the records and writes the file.
 * GeneraConsensiVisite works without that class but shares CaricaDipendente and CompilaDocumento
 * with it. Errors are gathered during both loops and shown once, after the progress window has
 * closed.
 */
#include "reports/widgets/documentiscadenze.h"

#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/documents/catalogoprototipi.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "documents/output/office/cacheprototipi.h"
#include "documents/output/office/griglieufficio.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "reports/scadenzevisite.h"
#include "services/modellogriglia.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace vorkan::reports {

using services::RuoloNumero;

namespace {

// GeneraDocumentiRiga compares the exam cell with these two texts, the first as a whole and the
// second anywhere in the cell. The CSV of the drug tests looks for the same wording, so a change
// in the grid's text concerns both.
const QString kSenzaVisitaDelTipo = u"Nessuna visita del tipo specificato effettuata"_qs;
const QString kSenzaVisite = u"Nessuna visita effettuata"_qs;

// The employee with that code; nullptr (with the reason in errori, when there is one)
// unless exactly one.
std::unique_ptr<records::TRL_Dipendente> CaricaDipendente(qint64 codice, core::Database *db, QStringList &errori)
{
    // The list is returned rather than its record: callers keep it alive for as long as they use
    // Elemento(0).
    auto lista = std::make_unique<records::TRL_Dipendente>(db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(int(codice));
    if (!lista->Carica(filtro, {}, true)) {
        if (!lista->GetUltimoErrore().isEmpty())
            errori.append(lista->GetUltimoErrore());
        return nullptr;
    }
    return lista;
}

// The blood-test template for the cover of the last medical visit: a vaccination counts
// when its stored expiry is after the visit day.
QString VarianteEmatochimici(records::TR_Dipendente &dipendente, const QDate &dataVisita)
{
    // Both start as not covered, so an employee without a medical visit, or without vaccinations,
    // gets the template with both tests.
    bool tetano = false;
    bool epatite = false;
    const std::unique_ptr<records::TR_Visita> visita = dipendente.GetUltimaVisita(u"VISITA MEDICA"_qs, QDate());
    if (visita && visita->GetCOD_VIS() > 0) {
        records::TRL_Vis_Vaccinazione *vaccinazioni = visita->GetVaccinazioni();
        for (int i = 0; vaccinazioni && i < vaccinazioni->Conta(); ++i) {
            records::TR_Vis_Vaccinazione *v = vaccinazioni->Elemento(i);
            const core::TR_Vaccinazione *vaccino = v->GetVaccinazione();
            const QString descrizione = vaccino ? vaccino->GetDESCRIZ().toUpper() : QString();
            // dataVisita is the day passed in for the new visit, not the day of the visit just
            // loaded. An expiry on that very day does not count.
            const bool valida = v->GetDAT_SCA().isValid() && v->GetDAT_SCA() > dataVisita;
            // A tetanus vaccine is never read as hepatitis B cover while tetanus is still open.
            if (!tetano && descrizione.contains(u"TETAN"_qs)) {
                // An expired entry leaves tetano false, so a later one can still set it. With two
                // valid entries that both name tetanus and hepatitis B, the first sets tetano and
                // skips the rest; the second finds tetano set and goes on to set epatite.
                tetano = valida;
                continue;
            }
            if (!epatite && descrizione.contains(u"EPATITE B"_qs))
                epatite = valida;
        }
    }
    // The words are the reverse of the flags: "Si" asks for the test because cover is lacking.
    // Valid tetanus cover and no hepatitis B cover give "Si_Epa_No_Tet".
    const QString epa = epatite ? u"No"_qs : u"Si"_qs;
    const QString tet = tetano ? u"No"_qs : u"Si"_qs;
    return u"Quelm_Pelvardi_EsamiEmatochimici_"_qs + epa + u"_Epa_"_qs + tet + u"_Tet.doc"_qs;
}

// Copies the template (converted to DOCX when it is a ".doc") to destinazione and fills
// its bookmarks, every one written. False with the reason in errori.
bool CompilaDocumento(const QString &prototipo, const QString &destinazione, const core::ListaValori &valori,
                      QStringList &errori)
{
    QString docx;
    if (const core::Esito e = documents::PrototipoModerno(prototipo, docx); !e) {
        errori.append(e.messaggio + (e.dettagli.isEmpty() ? QString() : u"\r\n"_qs + e.dettagli));
        return false;
    }
    // The result is ignored because remove() also returns false when there is no earlier document
    // to delete.
    QFile::remove(destinazione);
    if (!core::CopiaFile(docx, destinazione, errori))
        return false;
    // The filling below works on the copy just made, so it starts only when no other process holds
    // that file.
    if (!core::AttendiFileLibero(destinazione)) {
        errori.append(u"Il file \""_qs + destinazione + u"\" risulta in uso: il documento non è stato compilato."_qs);
        return false;
    }
    if (!documents::PopolaDocumentoWord(destinazione, valori.Righe(), true, true)) {
        errori.append(u"Il documento \""_qs + destinazione + u"\" non è stato compilato."_qs);
        return false;
    }
    return true;
}

void MostraErrori(const QStringList &errori)
{
    if (!errori.isEmpty())
        core::Errore(u"Sono occorsi i seguenti errori : \n"_qs + errori.join(u'\n'));
}

} // namespace

TDocumentiEsame::TDocumentiEsame(const QDate &dataVisita, const QString &luogo, const QString &cartellaLocale,
                                 core::Database *db)
    : m_data(dataVisita)
    , m_luogo(luogo)
    , m_cartellaLocale(cartellaLocale)
    , m_db(db)
{
    // When the exam table cannot be read, m_esami stays empty: GeneraDocumentoEsame then returns
    // at its first test for every exam, and the run ends with this error and no documents.
    core::TRL_Tabelle esami(core::TipoTabella::Esame, db);
    if (!esami.Carica(core::TFiltroTabelle(), false, {})) {
        if (!esami.GetUltimoErrore().isEmpty())
            m_errori.append(esami.GetUltimoErrore());
        return;
    }
    for (int i = 0; i < esami.Conta(); ++i) {
        const auto *e = static_cast<const core::TR_Tabelle *>(esami.Elemento(i));
        // Trimming makes a name of blanks count as no template. The description is kept for the
        // file name and for recognising the blood tests.
        m_esami.insert(e->GetCODICE(), {e->GetDESCRIZ(), e->GetDOC_QUELM().trimmed()});
    }
}

// Returns an empty path on failure, with the reason already in m_errori, so callers just stop
// without adding a message.
QString TDocumentiEsame::Prototipo(const QString &nome)
{
    if (m_cartellaLocale.isEmpty()) {
        const core::EsitoPrototipo p = core::CercaPrototipoPratica(nome);
        if (!p.ok)
            m_errori.append(p.errore);
        return p.ok ? p.percorso : QString();
    }
    // As in the templates folder, a ".doc" name is served by its DOCX when there is one.
    const QFileInfo info(nome);
    // Cuts the three letters "doc" and keeps the dot: "Modulo.DOC" becomes "Modulo.docx". For
    // another suffix the string stays empty and the loop skips it.
    const QString docx = info.suffix().compare(u"doc"_qs, Qt::CaseInsensitive) == 0
                             ? nome.left(nome.size() - 3) + u"docx"_qs
                             : QString();
    for (const QString &candidato : {docx, nome}) {
        if (candidato.isEmpty())
            continue;
        const QString percorso = core::TrovaFile(m_cartellaLocale, candidato);
        // The isFile test keeps a folder that happens to bear the template's name from being taken
        // for it.
        if (!percorso.isEmpty() && QFileInfo(percorso).isFile())
            return percorso;
    }
    m_errori.append(u"Il file "_qs + QDir(m_cartellaLocale).filePath(nome) + u" non è stato trovato."_qs);
    return {};
}

void TDocumentiEsame::GeneraDocumentoEsame(int esame, qint64 azienda, qint64 dipendente)
{
    const auto voce = m_esami.constFind(esame);
    // An exam without a template is a normal case and leaves no error.
    if (voce == m_esami.cend() || voce->documento.isEmpty())
        return;
    // The template is looked up before any record is read, so a missing one costs no database
    // access.
    QString prototipo = Prototipo(voce->documento);
    if (prototipo.isEmpty())
        return;
    auto nomeAzienda = m_aziende.constFind(azienda);
    if (nomeAzienda == m_aziende.cend()) {
        records::TRL_Azienda aziende(m_db);
        core::TFiltroAzienda filtro;
        filtro.SetCodice(int(azienda));
        if (!aziende.Carica(filtro, true)) {
            if (!aziende.GetUltimoErrore().isEmpty())
                m_errori.append(aziende.GetUltimoErrore());
            return;
        }
        // Only the name is kept, as the company list ends with this block. A failed load stores
        // nothing, so the next row of that company reads it again.
        nomeAzienda = m_aziende.insert(azienda, static_cast<records::TR_Azienda *>(aziende.Elemento(0))->GetNOM_AZI());
    }
    const std::unique_ptr<records::TRL_Dipendente> dipendenti = CaricaDipendente(dipendente, m_db, m_errori);
    if (!dipendenti)
        return;
    records::TR_Dipendente &d = *dipendenti->Elemento(0);
    // The company name is matched in capitals as stored, while the exam description is put in
    // capitals first and so matches in any case.
    if (nomeAzienda->contains(u"PELVARDI"_qs) && voce->descrizione.toUpper().contains(u"EMATOC"_qs)) {
        const QString variante = VarianteEmatochimici(d, m_data);
        // Whichever place is searched, a variant that is not found ends the document with its
        // reason in m_errori; the exam's general template does not step in for it.
        if (m_cartellaLocale.isEmpty()) {
            const core::EsitoPrototipo p = core::CercaPrototipoPratica(variante);
            if (!p.ok) {
                m_errori.append(p.errore);
                return;
            }
            prototipo = p.percorso;
        } else if (prototipo = Prototipo(variante); prototipo.isEmpty()) {
            return;
        }
    }
    // The document is filled as a DOCX, and its name says so.
    const QString nome = core::GetCartellaTemp() + core::PulisciNomeFile(*nomeAzienda) + u'_'
        + core::PulisciNomeFile(d.GetNOM_DIP()) + u'_' + core::PulisciNomeFile(voce->descrizione) + u'_'
        + core::AdessoDiSistema().toString(u"yyyy MM dd hh mm ss"_qs);
    // Two employees of one name within the same second must not share a document.
    QString destinazione = nome + core::GetEstensioneDocumento(1);
    // m_documenti holds whole paths, extension included, so whole paths are compared. On a clash
    // employee 57 gets "_57" between the time and the extension.
    if (m_documenti.contains(destinazione))
        destinazione = nome + u'_' + QString::number(dipendente) + core::GetEstensioneDocumento(1);
    core::ListaValori valori;
    d.GetValoriVisita(m_data.toString(u"dd/MM/yyyy"_qs), m_luogo, *nomeAzienda, {}, valori);
    // Only filled documents enter the list, so Documenti() never names a file whose filling
    // failed.
    if (CompilaDocumento(prototipo, destinazione, valori, m_errori))
        m_documenti.append(destinazione);
}

void TDocumentiEsame::GeneraDocumentiRiga(const services::TModelloGriglia &g, int riga)
{
    const qint64 azienda = g.Dato(riga, kScadAzienda, RuoloNumero).toLongLong();
    const qint64 dipendente = g.Dato(riga, kScadDipendente, RuoloNumero).toLongLong();
    const int esame = g.Dato(riga, kScadEsame, RuoloNumero).toInt();
    // A code in the row settles it: the text is looked at only for rows without one, and any text
    // other than the two "no visit" forms gives no document.
    if (esame >= 1) {
        GeneraDocumentoEsame(esame, azienda, dipendente);
        return;
    }
    const QString testo = g.Testo(riga, kScadEsame);
    if (testo != kSenzaVisitaDelTipo && !testo.contains(kSenzaVisite))
        return;
    const std::unique_ptr<records::TRL_Dipendente> dipendenti = CaricaDipendente(dipendente, m_db, m_errori);
    if (!dipendenti)
        return;
    QList<int> programma;
    // An employee without a programme leaves the list empty, and the row then yields nothing and
    // no error.
    if (records::TRL_Dip_Prg_Srv_San *p = dipendenti->Elemento(0)->GetPrgSrvSan())
        for (int i = 0; i < p->Conta(); ++i)
            programma.append(p->Elemento(i)->GetCOD_ESA());
    for (int codice : programma)
        GeneraDocumentoEsame(codice, azienda, dipendente);
}

void GeneraDocumentiEsami(const services::TModelloGriglia &g, const QDate &dataVisita, const QString &luogo,
                          const QString &cartellaLocale, core::Database *db)
{
    if (!dataVisita.isValid()) {
        core::Informa(u"ATTENZIONE!!! E' necessario impostare la data di visita."_qs);
        return;
    }
    // One object serves all rows, so the exam table is read once, company names are reused and
    // clashing file names are noticed across rows.
    TDocumentiEsame documenti(dataVisita, luogo, cartellaLocale, db);
    core::TDialogCaricamentoInCorso::Apri(g.rowCount(), u"Ricerca in corso"_qs);
    for (int r = 0; r < g.rowCount(); ++r) {
        documenti.GeneraDocumentiRiga(g, r);
        core::TDialogCaricamentoInCorso::Aggiorna();
    }
    core::TDialogCaricamentoInCorso::Chiudi();
    MostraErrori(documenti.Errori());
}

void GeneraConsensiVisite(const services::TModelloGriglia &g, int riga, core::Database *db)
{
    // The bounds are tested first because riga may be outside the grid; that case and an empty
    // company cell both end in the same message.
    const QString azienda = riga >= 0 && riga < g.rowCount() ? g.Testo(riga, kScadAzienda) : QString();
    if (azienda.isEmpty()) {
        core::Informa(u"ATTENZIONE!!! Si deve essere posizionati su un'azienda."_qs);
        return;
    }
    const core::EsitoPrototipo prototipo =
        core::CercaPrototipo(u"consenso visite Vernaqua"_qs, core::FormatoPrototipo::Word, 1);
    if (!prototipo.ok) {
        core::Informa(u"ATTENZIONE!!! Prototipo non trovato : "_qs + prototipo.errore);
        return;
    }
    const QString cartella = QDir(core::GetCartellaDesktop())
                                 .filePath(u"Consenso visite/"_qs + core::PulisciNomeFile(azienda));
    // mkpath also succeeds when the folder exists, so a second run for the company goes into the
    // same folder and replaces documents of the same name.
    if (!QDir().mkpath(cartella)) {
        core::Informa(u"ATTENZIONE!!! Cartella destinazione \""_qs + cartella + u"\" non creata"_qs);
        return;
    }
    // fine is one past the company's last row; an empty company cell continues the company above.
    // With the cells A, empty, A, B and riga 0 it stops at 3. Rows above riga are not taken in.
    int fine = riga + 1;
    while (fine < g.rowCount() && (g.Testo(fine, kScadAzienda).isEmpty() || g.Testo(fine, kScadAzienda) == azienda))
        ++fine;
    // Counted beforehand so that the progress total equals the number of Aggiorna calls in the
    // loop, which skips rows without an employee.
    int conDipendente = 0;
    for (int r = riga; r < fine; ++r)
        conDipendente += g.Testo(r, kScadDipendente).isEmpty() ? 0 : 1;
    // The column is read only if the grid has it, otherwise the doctor stays empty. The value of
    // the chosen row goes into every document of the run.
    const QString dottore = g.columnCount() > kScadUltima ? g.Testo(riga, kScadUltima) : QString();

    QStringList errori;
    QHash<QString, qint64> nomiUsati;
    core::TDialogCaricamentoInCorso::Apri(conDipendente, u"Ricerca in corso"_qs);
    for (int r = riga; r < fine; ++r) {
        if (g.Testo(r, kScadDipendente).isEmpty())
            continue;
        const qint64 codice = g.Dato(r, kScadDipendente, RuoloNumero).toLongLong();
        const std::unique_ptr<records::TRL_Dipendente> dipendenti = CaricaDipendente(codice, db, errori);
        if (dipendenti) {
            records::TR_Dipendente &d = *dipendenti->Elemento(0);
            QString nome = core::PulisciNomeFile(d.GetNOM_DIP());
            // Two employees of one name must not overwrite each other's document.
            if (const auto usato = nomiUsati.constFind(nome.toLower());
                usato != nomiUsati.cend() && *usato != codice)
                nome += u' ' + QString::number(codice);
            // Keys are in lower case because Windows file names ignore case. If codes 12 and 40
            // share a name, 12 keeps it and 40 gets " 40" added; a further row of either finds the
            // same name again and rewrites that employee's own document.
            nomiUsati.insert(nome.toLower(), codice);
            core::ListaValori valori;
            valori.Aggiungi(u"RagioneSocialeAzienda"_qs, azienda);
            valori.Aggiungi(u"NominativoDipendente"_qs, d.GetNOM_DIP());
            valori.Aggiungi(u"DataNascitaDipendente"_qs, d.GetDAT_NAS().isValid()
                                                            ? d.GetDAT_NAS().toString(u"dd/MM/yyyy"_qs)
                                                            : QString());
            valori.Aggiungi(u"ComuneNascitaDipendente"_qs, d.GetCOM_NAS() + u" ("_qs + d.GetPRO_NAS() + u')');
            valori.Aggiungi(u"NomeDottore1"_qs, dottore);
            valori.Aggiungi(u"NomeDottore2"_qs, dottore);
            (void)CompilaDocumento(prototipo.percorso,
                                   QDir(cartella).filePath(nome + core::GetEstensioneDocumento(1)), valori, errori);
        }
        // Placed outside the test so that an employee who could not be read still moves the
        // progress on.
        core::TDialogCaricamentoInCorso::Aggiorna();
    }
    core::TDialogCaricamentoInCorso::Chiudi();
    MostraErrori(errori);
    core::Informa(u"Elaborazione terminata."_qs);
}

} // namespace vorkan::reports
