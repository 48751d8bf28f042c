/*
 * Reads a company exchange document and inserts its tree of records. The entry function checks the
 * root, then uses a fresh importer object for each company, while the error list, the code cache
 * and the noted keys are shared by all of them. Inside a company control goes down the elements,
 * from sites to departments to job roles and employees, and the records read here are saved
 * through one method. That method either returns false, which skips the subtree, or throws, which
 * gives up the company. The key generators are raised last, after all the companies.
 */
#include "exchange/importazioneaziendexml.h"

#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "exchange/generatori.h"
#include "exchange/importazionedipendenti.h"
#include "exchange/riepilogo.h"
#include "records/company/azienda.h"
#include "records/company/colonnexml.h"
#include "records/company/esportazionexml.h"
#include "records/company/fatture.h"
#include "records/company/mansionireparto.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/prezziario.h"
#include "records/company/reparto.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

#include <QFile>

#include <pugixml.hpp>

#include <cstring>
#include <memory>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

// A failure the company's unit cannot pass: the whole company is given up.
struct AziendaAbbandonata {
    // Names the record that failed, which can lie deep in the tree, such as a department; Importa
    // reports it in place of the company's own label.
    QString etichetta;
    QString motivo;
};

void SezioneImportazione(QStringList *log, const QString &titolo, int asterischi)
{
    if (!log)
        return;
    // The caller chooses the width: 27 gives a row of 27 asterisks above and below the title, then
    // an empty line.
    const QString riga(asterischi, u'*');
    *log << riga << titolo << riga << QString();
}

// One company of the document, in its own unit of work.
class ImportazioneAzienda
{
public:
    ImportazioneAzienda(const OpzioniImportazioneAziende &opzioni, QStringList &errori, CacheCodici &cache,
                        GeneratoriChiaviMantenute &generatori)
        : m_o(opzioni)
        , m_db(DatabaseOPredefinito(opzioni.db))
        , m_errori(errori)
        , m_cache(cache)
        , m_generatori(generatori)
    { }

    // The new company's key; 0 when it was not inserted.
    int Importa(const pugi::xml_node &elemento)
    {
        std::unique_ptr<TR_Azienda> azienda = TR_Azienda::LeggiXML(elemento, m_o.mantieniCodici, m_db);
        const QString etichetta = u"Azienda "_qs + azienda->GetNOM_AZI();
        // The entries this company added go with it when its unit is given up.
        const CacheCodici cachePrima = m_cache;
        // A company given up leaves one message in the error list. If two of its sub-records had
        // failed before, their messages are dropped with it, while their lines in the log and the
        // grid remain.
        const QStringList erroriPrima = m_errori;
        try {
            UnitOfWork lavoro(m_db);
            // Salva has already reported the failure, so the method just leaves, with no child
            // read and nothing to commit.
            if (!Salva(*azienda, etichetta, m_o.mantieniCodici, true))
                return 0;
            const int codice = azienda->GetCOD_AZI();
            // Written once the company's own row is saved, before its children and the commit; an
            // ERRORE line can still follow for the same company.
            Riuscita(etichetta);
            for (const pugi::xml_node figlio : elemento.children())
                importaFiglio(figlio, codice, azienda->GetNOM_AZI());
            // Thrown to the handler below, so that a failed commit restores the cache and the
            // errors just as a failed record does.
            if (!lavoro.Commit())
                throw AziendaAbbandonata{etichetta, lavoro.Errore()};
            // The employees' files only once their rows are in.
            for (const auto &[nome, motivo] : ScriviAllegatiInAttesa(m_allegati, m_db))
                m_errori << u"Dipendente "_qs + nome + u" allegati importazione => ERRORE : "_qs + motivo;
            // Reached only after the commit, so the summary holds no company that was given up. An
            // attachment that could not be written does not keep the company out.
            if (m_o.riepilogo)
                m_o.riepilogo->Aggiungi(RiepilogoImportazione::Aziende, RiepilogoImportazione::Inserite,
                                        azienda->GetNOM_AZI());
            return codice;
        } catch (const AziendaAbbandonata &i) {
            // The unit of work has already been destroyed when a handler runs. Without this step a
            // later company could find in the cache the code of an entry that went away with this
            // one.
            m_cache = cachePrima;
            m_errori = erroriPrima;
            Fallimento(i.etichetta, i.motivo);
        } catch (const std::exception &e) {
            m_cache = cachePrima;
            // The restore must come before Fallimento, which appends to the same list; the other
            // way round it would wipe the message.
            m_errori = erroriPrima;
            Fallimento(etichetta, QString::fromUtf8(e.what()));
        }
        return 0;
    }

private:
    // Called for the company alone: a sub-record that is saved gets no line of its own here.
    void Riuscita(const QString &etichetta)
    {
        if (m_o.log)
            *m_o.log << etichetta + u" importazione => OK"_qs;
        if (m_o.griglia)
            m_o.griglia->ScriviEsito(etichetta + u" importazione"_qs, true, false);
    }

    // The log and the grid are optional, but the error list always gets the message, so a caller
    // without them still learns of the failure.
    void Fallimento(const QString &etichetta, const QString &motivo)
    {
        if (m_o.log)
            *m_o.log << etichetta + u" importazione => ERRORE"_qs << motivo;
        if (m_o.griglia)
            m_o.griglia->ScriviEsito(etichetta + u" importazione"_qs, false, false);
        m_errori << etichetta + u" importazione => ERRORE : "_qs + motivo;
    }

    // Saves the record just read; false, reported, when the save fails (undone alone). A
    // reader that could not add a code-table entry gives up the company.
    bool Salva(TMyRecord &record, const QString &etichetta, bool mantieniChiave, bool giornale = false)
    {
        if (!record.GetUltimoErrore().isEmpty())
            throw AziendaAbbandonata{etichetta, record.GetUltimoErrore()};
        bool salvato = false;
        {
            // The inner block ends the tolerance right after this save, before the failure is
            // reported or the key noted.
            TolleranzaErrori tolleranza(m_db);
            salvato = SalvaRecord(&record, mantieniChiave, giornale);
        }
        // A key kept from the document was not drawn from a generator, so it is noted for the
        // raise at the end of the import. A failed save notes nothing.
        if (!salvato)
            Fallimento(etichetta, record.GetUltimoErrore());
        else if (mantieniChiave)
            m_generatori.Nota(record);
        return salvato;
    }

    // The result is dropped on purpose: a failure is already reported and the next sibling goes
    // on. The record just read lives until the statement ends, long enough for Salva.
    template<class R>
    void SottoRecord(const pugi::xml_node &elemento, int codiceAzienda, const QString &etichetta)
    {
        // Sub-records always take new keys.
        (void)Salva(*R::LeggiXML(elemento, codiceAzienda, m_db), etichetta, false);
    }

    // Names are compared exactly, upper and lower case included, and an element with another name
    // is passed over without a message.
    void importaFiglio(const pugi::xml_node &figlio, int codice, const QString &nome)
    {
        const QString azienda = u"Azienda "_qs + nome + u' ';
        const char *n = figlio.name();
        if (std::strcmp(n, "stabilimenti") == 0)
            ImportaStabilimenti(figlio, codice);
        else if (std::strcmp(n, "sopralluogo") == 0)
            SottoRecord<TR_Azi_Sopralluogo>(figlio, codice, azienda + u"sopralluogo"_qs);
        else if (std::strcmp(n, "prezziario") == 0)
            SottoRecord<TR_Azi_Prezziario>(figlio, codice, azienda + u"prezziario"_qs);
        else if (std::strcmp(n, "servizio") == 0)
            SottoRecord<TR_Azi_Servizi>(figlio, codice, azienda + u"servizio"_qs);
        else if (std::strcmp(n, "numeroDipendenti") == 0)
            SottoRecord<TR_Azi_Nr_Dip>(figlio, codice, azienda + u"numero dipendenti"_qs);
        else if (std::strcmp(n, "fattura") == 0)
            SottoRecord<TR_Azi_Fattura>(figlio, codice, azienda + u"fattura"_qs);
        else if (std::strcmp(n, "persona") == 0)
            SottoRecord<TR_Azi_Persone>(figlio, codice, azienda + u"persona"_qs);
    }

    void ImportaStabilimenti(const pugi::xml_node &stabilimenti, int codiceAzienda)
    {
        SezioneImportazione(m_o.log, u"Inizio importazione stabilimenti"_qs, 33);
        for (const pugi::xml_node s : stabilimenti.children("stabilimento")) {
            auto sito = TR_Azi_Stabilimento::LeggiXML(s, codiceAzienda, m_db, m_o.mantieniCodici);
            // A site that fails takes its departments out with it. Of three sites with the second
            // refused, the first and the third still go in with theirs.
            if (!Salva(*sito, u"Stabilimento "_qs + sito->GetDES_STA(), m_o.mantieniCodici))
                continue;
            for (const pugi::xml_node reparti : s.children("reparti"))
                ImportaReparti(reparti, codiceAzienda);
        }
    }

    // Unlike SottoRecord, this keeps the document's keys when the options ask for it. Mind the
    // order: the reader takes the job role before the department, while this method takes the
    // department first, and as all are int the compiler would not notice a swap.
    template<class R>
    void RigaMansione(const pugi::xml_node &elemento, int azienda, int reparto, int mansione,
                      const QString &etichetta)
    {
        (void)Salva(*R::LeggiXML(elemento, azienda, m_db, mansione, reparto, &m_cache), etichetta,
                    m_o.mantieniCodici);
    }

    void ImportaReparti(const pugi::xml_node &reparti, int codiceAzienda)
    {
        for (const pugi::xml_node e : reparti.children("reparto")) {
            auto reparto = TR_Reparto::LeggiXML(e, codiceAzienda, m_db, m_o.mantieniCodici);
            const QString etichetta = u"Reparto "_qs + reparto->GetDES_REP();
            if (!Salva(*reparto, etichetta, m_o.mantieniCodici, true))
                continue;
            // The document's key or a new one, depending on the options; the job roles and
            // employees below must carry this one.
            const int codiceReparto = reparto->GetCOD_REP();
            // The children are taken in document order, so job roles and employees may alternate.
            for (const pugi::xml_node figlio : e.children()) {
                if (std::strcmp(figlio.name(), "mansione") == 0)
                    ImportaMansione(figlio, codiceAzienda, codiceReparto, etichetta);
                else if (std::strcmp(figlio.name(), "dipendenti") == 0)
                    ImportaDipendentiXml(figlio, codiceAzienda, codiceReparto, false, m_errori, m_o.mantieniCodici,
                                         m_db, m_o.griglia, m_o.log, &m_allegati);
            }
        }
    }

    void ImportaMansione(const pugi::xml_node &elemento, int azienda, int reparto, const QString &etichetta)
    {
        auto m = TR_Rep_Mansioni::LeggiXML(elemento, azienda, m_db, reparto, &m_cache);
        // Without its job role, none of the rows below would have a parent, so they are not read.
        if (!Salva(*m, etichetta + u" mansione"_qs, m_o.mantieniCodici))
            return;
        const int c = m->GetCOD_MAN();
        for (const pugi::xml_node f : elemento.children()) {
            const char *n = f.name();
            if (std::strcmp(n, "Pss") == 0)
                RigaMansione<TR_Rep_Man_Prg_Srv_San>(f, azienda, reparto, c, etichetta + u" mansione pss"_qs);
            else if (std::strcmp(n, "Rischi") == 0)
                RigaMansione<TR_Rep_Man_Ris>(f, azienda, reparto, c, etichetta + u" mansione rischio"_qs);
            else if (std::strcmp(n, "vaccinazioni") == 0)
                RigaMansione<TR_Rep_Man_Vac>(f, azienda, reparto, c, etichetta + u" mansione vaccinazione"_qs);
            else if (std::strcmp(n, "ulterioriInformazioni") == 0)
                RigaMansione<TR_Rep_Man_Des>(f, azienda, reparto, c, etichetta + u" mansione ult. info"_qs);
        }
    }

    // The references point to objects of ImportaAziendeXml or its caller, which outlive this one.
    const OpzioniImportazioneAziende &m_o;
    Database *m_db;
    QStringList &m_errori;
    CacheCodici &m_cache;
    GeneratoriChiaviMantenute &m_generatori;
    // Filled by ImportaDipendentiXml over all the departments and written by Importa after the
    // commit. As the object serves one company, the files of a company given up are never written
    // and do not pass to the next.
    QList<AllegatiDipendenteInAttesa> m_allegati;
};

} // namespace

int ImportaAziendeXml(const QString &file, QStringList &errori, const OpzioniImportazioneAziende &opzioni)
{
    pugi::xml_document documento;
    const pugi::xml_parse_result letto = documento.load_file(QFile::encodeName(file).constData());
    // When there is no root, pugixml gives an empty node whose name reads as "", so the comparison
    // below never gets a null pointer.
    const pugi::xml_node radice = documento.document_element();
    if (!letto || std::strcmp(radice.name(), "aziende") != 0) {
        // Two cases: the text was parsed but has another root, or the parser itself stopped and
        // its description is the reason.
        const QString motivo = letto ? u"l'elemento principale non è \"aziende\""_qs
                                     : QString::fromUtf8(letto.description());
        errori << u"Il file "_qs + file + u" non è un documento di scambio valido: "_qs + motivo;
        return 0;
    }
    SezioneImportazione(opzioni.log, u"Inizio importazione aziende"_qs, 27);
    CacheCodici cache;
    GeneratoriChiaviMantenute generatori;
    int ultima = 0;
    // A key of 0 means not inserted and leaves the last good one in place: companies that give 41,
    // 42 and 0 return 42.
    for (const pugi::xml_node azienda : radice.children("azienda"))
        if (const int codice = ImportazioneAzienda(opzioni, errori, cache, generatori).Importa(azienda))
            ultima = codice;
    // The master's keys kept: the next key drawn here must lie above them.
    if (!generatori.IsVuoto()) {
        // Only keys kept from the document are noted, so this is skipped when new ones are drawn.
        // It runs after the last company's unit has ended.
        const bool alzati = generatori.Alza(*DatabaseOPredefinito(opzioni.db), errori, opzioni.log);
        if (opzioni.griglia)
            opzioni.griglia->ScriviEsito(u"Aggiornamento generatori"_qs, alzati, false);
    }
    if (opzioni.log)
        *opzioni.log << QString();
    if (opzioni.mostraMessaggio)
        MostraMessaggio(u"Elaborazione terminata"_qs, {mbOk}, TipoMessaggio::Informazioni);
    return ultima;
}

} // namespace vorkan::exchange
