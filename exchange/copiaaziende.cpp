/*
 * Copies companies by exporting each one to an exchange document in the temporary folder and
 * importing that document into the destination. The company goes first because its import gives
 * the new key and the new departments that its employees need. The employees follow one document
 * at a time and find their new department by name, since its code changes with the copy. The same
 * paths serve every round, so each document is deleted before the next one is written.
 */
#include "exchange/copiaaziende.h"

#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "exchange/aziendexml.h"
#include "exchange/importazioneaziendexml.h"
#include "exchange/importazionedipendenti.h"
#include "services/ricerchedipendenti.h"

#include <QFile>

namespace vorkan::exchange {

using namespace core;

namespace {

// Used for both databases: the code means something only in the one it was read from, so the name
// is the link between a source department and its copy.
struct RepartoDaCopiare {
    int codice = 0;
    QString nome;
};

QList<RepartoDaCopiare> RepartiDaCopiare(Database &db, int codiceAzienda)
{
    QList<RepartoDaCopiare> reparti;
    const fb::ResultSet rs = db.Seleziona(ComandoSql::ConParametri(
        u"SELECT COD_REP, DES_REP FROM REPARTI WHERE COD_AZI = ? ORDER BY DES_REP, COD_REP"_qs, {codiceAzienda}));
    for (int i = 0; i < rs.ContaRighe(); ++i)
        reparti.append({rs.valore(i, 0).toInt(), rs.valore(i, 1).toString()});
    return reparti;
}

QList<int> DipendentiDaCopiare(Database &db, int codiceAzienda, int codiceReparto)
{
    // The keys are collected before the first employee is copied, so when source and destination
    // are the same file the inserted rows cannot lengthen the walk.
    QList<int> dipendenti;
    const fb::ResultSet rs = db.Seleziona(ComandoSql::ConParametri(
        u"SELECT COD_DIP FROM DIPENDENTI WHERE COD_AZI = ? AND COD_REP = ? ORDER BY NOM_DIP, COD_DIP"_qs,
        {codiceAzienda, codiceReparto}));
    for (int i = 0; i < rs.ContaRighe(); ++i)
        dipendenti.append(rs.valore(i, 0).toInt());
    return dipendenti;
}

// The employees of each source department, in the new company's department of the same name.
void CopiaDipendenti(int codiceAzienda, int nuovaAzienda, Database &sorgente, Database &destinazione,
                     QStringList &errori)
{
    // The new company's departments are read once: the copy adds none.
    const QList<RepartoDaCopiare> nuovi = RepartiDaCopiare(destinazione, nuovaAzienda);
    const QString file = services::GetPercorsoDipendentiXml();
    for (const RepartoDaCopiare &reparto : RepartiDaCopiare(sorgente, codiceAzienda)) {
        // Stays 0 when no name is equal. With equal names the lowest new code wins, because the
        // list is sorted by name and then code: of 21 and 22, both "UFFICI", 21 is taken.
        int destinatario = 0;
        for (const RepartoDaCopiare &r : nuovi) {
            if (r.nome == reparto.nome) {
                destinatario = r.codice;
                break;
            }
        }
        for (const int dipendente : DipendentiDaCopiare(sorgente, codiceAzienda, reparto.codice)) {
            (void)services::EstraiDipendentiXml(codiceAzienda, reparto.codice, dipendente, &sorgente);
            // The export's result is not used: the presence of the document decides whether there
            // is something to import.
            if (!QFile::exists(file))
                continue;
            QString errore;
            if (!ImportaDipendentiXmlDaFile(file, nuovaAzienda, destinatario, false, true, errore, &destinazione))
                errori << errore;
            QFile::remove(file);
        }
    }
}

} // namespace

QList<int> CopiaAziendeTraDatabase(const QList<int> &aziende, Database &sorgente, Database &destinazione,
                                   QStringList &errori)
{
    QList<int> nuove;
    const QString file = GetCartellaTemp() + u"azienda.xml"_qs;
    for (const int codice : aziende) {
        OpzioniEsportazioneAziende esportazione;
        esportazione.conSottoRecord = esportazione.conStabilimenti = esportazione.conReparti = true;
        esportazione.file = file;
        esportazione.mostraMessaggio = true;
        // The copy moves the practice's whole record between its databases.
        esportazione.visibilita = VisibilitaVisite::Tutte();
        EsportaAziendeXml(codice, esportazione, &sorgente);
        int nuova = 0;
        if (QFile::exists(file)) {
            OpzioniImportazioneAziende importazione;
            importazione.mostraMessaggio = true;
            importazione.db = &destinazione;
            nuova = ImportaAziendeXml(file, errori, importazione);
            try {
                // The employees need the new company's key, so a company that was not inserted (0)
                // ends here. A database error while copying them is added to the errors, and the
                // company keeps its key in the result.
                if (nuova != 0)
                    CopiaDipendenti(codice, nuova, sorgente, destinazione, errori);
            } catch (const fb::Error &e) {
                errori << e.messaggio();
            }
            QFile::remove(file);
        }
        // One entry per requested company, in the same order: for 3, 8 and 12, with no document
        // for 8, the result could be 41, 0, 42.
        nuove.append(nuova);
    }
    return nuove;
}

} // namespace vorkan::exchange
