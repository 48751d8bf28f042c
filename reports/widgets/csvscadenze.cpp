/*
 * Turns the deadline grid into one CSV line per employee who needs a drug test, then saves the
 * file and opens it. GeneraCsvTestDroghe drives the run; RigheCsvTestDroghe first gets the set of
 * drug-test exam codes, then walks the rows and reads company and employee for the first
 * qualifying row of each person. The steps share one `errori` list, shown before the file is
 * saved, so a run with failed reads still writes the lines that worked.
 */
#include "reports/widgets/csvscadenze.h"

#include "core/base/apritorefile.h"
#include "core/base/cp1252.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/testoriga.h"
#include "core/codes/tabelle.h"
#include "core/files/cartelle.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "reports/scadenzevisite.h"
#include "services/modellogriglia.h"

#include <QDir>
#include <QSaveFile>
#include <QSet>

#include <map>
#include <memory>

namespace vorkan::reports {

using services::RuoloNumero;

namespace {

// The codes of the exam entries flagged as drug tests, read once per run.
QSet<int> EsamiTestDroghe(core::Database *db, QStringList &errori)
{
    QSet<int> codici;
    core::TRL_Tabelle esami(core::TipoTabella::Esame, db);
    if (!esami.Carica(core::TFiltroTabelle(), false, {})) {
        // A load may fail without a text; the set is then empty and rows can qualify by their exam
        // text alone.
        if (!esami.GetUltimoErrore().isEmpty())
            errori.append(esami.GetUltimoErrore());
        return codici;
    }
    for (int i = 0; i < esami.Conta(); ++i) {
        const auto *e = static_cast<const core::TR_Tabelle *>(esami.Elemento(i));
        if (e->GetFlag(core::FlagEsame::TEST_DROGHE))
            codici.insert(e->GetCODICE());
    }
    return codici;
}

// The closing ";" is added after the replacement, or it would become a comma too. An empty value
// still yields ";", which keeps the later fields in their places.
QString Campo(const QString &valore) { return core::SuUnaRiga(valore).replace(u';', u',') + u';'; }

} // namespace

QStringList RigheCsvTestDroghe(const services::TModelloGriglia &g, QStringList &errori, core::Database *db)
{
    const QSet<int> droghe = EsamiTestDroghe(db, errori);
    QStringList righe;
    QSet<qint64> fatti;
    // Each company once per run, however many of its employees qualify.
    std::map<qint64, std::unique_ptr<records::TRL_Azienda>> aziende;
    for (int r = 0; r < g.rowCount(); ++r) {
        const qint64 codDip = g.Dato(r, kScadDipendente, RuoloNumero).toLongLong();
        // A cell without a number reads as 0, so rows with no employee code drop out here.
        if (codDip <= 0 || fatti.contains(codDip))
            continue;
        const int codEsame = g.Dato(r, kScadEsame, RuoloNumero).toInt();
        const QString esame = g.Testo(r, kScadEsame);
        // The texts also count for rows that carry a code: with code 7 outside the set, a cell
        // containing "DROGHE" still qualifies.
        const bool qualifica = (codEsame >= 1 && droghe.contains(codEsame))
                               || esame == u"Nessuna visita del tipo specificato effettuata"_qs
                               || esame.contains(u"Nessuna visita effettuata"_qs) || esame.contains(u"DROGHE"_qs);
        if (!qualifica)
            continue;
        // Marked only once a row qualifies, so an earlier unrelated row does not hide the
        // employee. Marked before the reads, so a failed one is not repeated at his later rows.
        fatti.insert(codDip);
        const qint64 codAzi = g.Dato(r, kScadAzienda, RuoloNumero).toLongLong();
        auto azienda = aziende.find(codAzi);
        if (azienda == aziende.end()) {
            auto lista = std::make_unique<records::TRL_Azienda>(db);
            core::TFiltroAzienda fa;
            fa.SetCodice(int(codAzi));
            if (!lista->Carica(fa, true)) {
                if (!lista->GetUltimoErrore().isEmpty())
                    errori.append(lista->GetUltimoErrore());
                continue;
            }
            // The map owns the list until the function returns. A company that failed to load is
            // not stored, so its next employee tries it again.
            azienda = aziende.emplace(codAzi, std::move(lista)).first;
        }
        records::TRL_Dipendente dipendenti(db);
        core::TFiltroDipendente fd;
        fd.SetCodice(int(codDip));
        if (!dipendenti.Carica(fd, {}, true)) {
            if (!dipendenti.GetUltimoErrore().isEmpty())
                errori.append(dipendenti.GetUltimoErrore());
            continue;
        }
        auto *a = static_cast<records::TR_Azienda *>(azienda->second->Elemento(0));
        auto *d = static_cast<records::TR_Dipendente *>(dipendenti.Elemento(0));
        QString mansione;
        // The job is the one held today, not at the deadline; without a history entry or job the
        // field stays empty.
        if (records::TR_Dip_Storico *storico = d->GetStoricoAllaData(core::Oggi()))
            if (core::TR_Mansione *m = storico->GetMansione())
                mansione = m->GetDESCRIZ();
        const core::TR_Sesso *sesso = d->GetSesso();
        const QString s = sesso ? sesso->GetDESCRIZ().left(1).toUpper() : QString();
        // Seven company fields, then eight of the employee; the line carries no field names, so
        // position alone identifies a value.
        righe.append(Campo(a->GetNOM_AZI()) + Campo(a->GetCOM_LEG()) + Campo(a->GetIND_LEG())
                     + Campo(a->GetPAR_IVA()) + Campo(QString::number(codAzi)) + Campo(a->GetPRO_LEG())
                     + Campo(a->GetCAP_LEG()) + Campo(d->GetNOME()) + Campo(d->GetCOGNOME()) + Campo(d->GetCOD_FIS())
                     + Campo(QString::number(codDip)) + Campo(mansione) + Campo(s)
                     + Campo(d->GetDAT_NAS().isValid() ? d->GetDAT_NAS().toString(u"dd/MM/yyyy"_qs) : QString())
                     + Campo(d->GetCOM_NAS()));
    }
    return righe;
}

void GeneraCsvTestDroghe(const services::TModelloGriglia &g, core::Database *db)
{
    core::TDialogCaricamentoInCorso::Apri(g.rowCount(), u"Ricerca in corso"_qs);
    QStringList errori;
    const QStringList righe = RigheCsvTestDroghe(g, errori, db);
    core::TDialogCaricamentoInCorso::Aggiorna(g.rowCount());
    core::TDialogCaricamentoInCorso::Chiudi();
    if (!errori.isEmpty())
        core::Informa(u"Sono occorsi i seguenti errori : \n"_qs + errori.join(u'\n'));
    const QString file = QDir(core::GetCartellaDesktop()).filePath(
        u"Dipendenti tox "_qs + core::Oggi().toString(u"dd MM yyyy"_qs) + u".csv"_qs);
    // QSaveFile replaces the target only at commit(), so a failed write leaves an earlier file of
    // the same day as it was.
    QSaveFile uscita(file);
    QByteArray dati;
    for (const QString &riga : righe)
        dati += core::CodificaCp1252(riga) + "\r\n";
    if (!uscita.open(QIODevice::WriteOnly) || uscita.write(dati) != dati.size() || !uscita.commit()) {
        core::Errore(u"Impossibile scrivere il file "_qs + file, uscita.errorString());
        return;
    }
    if (!core::ApriFile(file))
        core::Errore(u"Impossibile aprire il file "_qs + file);
}

} // namespace vorkan::reports
