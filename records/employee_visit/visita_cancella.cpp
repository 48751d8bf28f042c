// The delete of visits with everything that belongs to them.

#include "records/employee_visit/visita.h"

#include "core/base/costanti.h"
#include "core/db/nomi.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_radion.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace vorkan::records {

using namespace core;

namespace {

// The visit's tables of this layer's records that the list of visit tables lacks.
QStringList tabelleMembriAggiunte()
{
    return {
        TR_Vis_RadIon(tstrNessuno).GetTabella(),  TR_Vis_Dia_Pri(tstrNessuno).GetTabella(),
        TR_Vis_Esaus(tstrNessuno).GetTabella(),   TR_Vis_Esa_Int(tstrNessuno).GetTabella(),
        TR_Vis_Rie_Tra(tstrNessuno).GetTabella(), TR_Vis_Tox_Alc(tstrNessuno).GetTabella(),
    };
}

// The rows of the visits (codes of one company) in every visit table and in every
// registered module's, whatever their exam type says now: one block of deletes per
// visit, so that a visit costs one round trip whatever the number of tables.
bool EliminaRigheVisite(Database *db, int codiceAzienda, const QList<int> &codici, QString &errore)
{
    const QString visite = TR_Visita(tstrNessuno).GetTabella();
    QStringList tabelle = tabelleMembriAggiunte();
    for (const char16_t *tabella : TabelleVisita)
        if (QString::fromUtf16(tabella) != visite)
            tabelle.append(QString::fromUtf16(tabella));
    for (int m = 0; m < NumeroModuliEsame; ++m) {
        const OperazioniModuloEsame *op = OperazioniModulo(ModuloEsame(m));
        if (!op)
            continue;
        if (op->cancellaPerVisite && !op->cancellaPerVisite(db, codiceAzienda, codici, errore))
            return false;
        if (!tabelle.contains(op->tabella))
            tabelle.append(op->tabella);
    }
    QString blocco = u"EXECUTE BLOCK (V INTEGER = ?, A INTEGER = ?) AS BEGIN"_qs;
    for (const QString &tabella : std::as_const(tabelle))
        blocco += u" DELETE FROM "_qs + tabella + u" WHERE COD_VIS = :V AND COD_AZI = :A;"_qs;
    blocco += u" END"_qs;
    try {
        for (int codice : codici)
            (void)DatabaseOPredefinito(db)->Esegui(
                ComandoSql::ConParametri(blocco, {Valore(codice), Valore(codiceAzienda)}));
    } catch (const fb::Error &e) {
        errore = e.messaggio();
        qCWarning(registroDipendentiVisite).noquote() << "rows of visits not deleted:" << errore;
        return false;
    }
    return true;
}

} // namespace

bool TR_Visita::Cancella()
{
    if (GetStato() != tstrDelete)
        return TMyRecord::Cancella();
    SetUltimoErrore({});
    QString errore;
    if (CancellaVisite({this}, errore))
        return true;
    // The failing delete of the visit row has already told its reason.
    if (GetUltimoErrore().isEmpty())
        SetUltimoErrore(errore);
    return false;
}

bool TR_Visita::CancellaVisite(const QList<TR_Visita *> &visite, QString &errore)
{
    errore.clear();
    if (visite.isEmpty())
        return true;
    Database *db = DatabaseDi(*visite.front());
    // The visits go with all their rows or not at all.
    UnitOfWork lavoro(db);
    const auto fallita = [&](const QString &motivo) {
        errore = motivo;
        lavoro.Rollback();
        return false;
    };
    // The rows of the rows being deleted, as their key lines name them; a visit never
    // saved has no rows of its own.
    QMap<int, QList<int>> perAzienda;
    for (TR_Visita *v : visite) {
        v->SetStato(tstrDelete);
        const int codice = v->ValoreChiave(u"COD_VIS"_qs).toInt();
        if (codice != 0)
            perAzienda[v->ValoreChiave(u"COD_AZI"_qs).toInt()].append(codice);
    }
    for (auto it = perAzienda.cbegin(); it != perAzienda.cend(); ++it)
        if (!EliminaRigheVisite(db, it.key(), it.value(), errore))
            return fallita(errore);
    // Several visits mostly share their exam and always their employee: the journal
    // texts are read once for each.
    QHash<int, QString> esami;
    QHash<int, QString> dipendenti;
    const bool diverse = visite.size() > 1;
    for (TR_Visita *v : visite) {
        if (diverse) {
            // As for the journal row itself, a failed read only costs the text.
            try {
                TolleranzaErrori tolleranza(db);
                if (!esami.contains(v->m_COD_ESA))
                    esami.insert(v->m_COD_ESA, v->GetEsame()->GetDESCRIZ());
                if (!dipendenti.contains(v->m_COD_DIP))
                    dipendenti.insert(v->m_COD_DIP, GetNomeDipendenteDataNascita(v->m_COD_DIP, db));
                v->m_testoGiornale = esami.value(v->m_COD_ESA) + u" - "_qs + dipendenti.value(v->m_COD_DIP);
            } catch (const fb::Error &e) {
                qCWarning(registroDipendentiVisite).noquote() << "journal text of a visit not read:" << e.messaggio();
            }
        }
        const bool ok = v->TMyRecord::Cancella();
        v->m_testoGiornale.reset();
        if (!ok)
            return fallita(v->GetUltimoErrore());
    }
    if (!lavoro.Commit()) {
        errore = lavoro.Errore();
        qCWarning(registroDipendentiVisite).noquote() << "delete of" << visite.size() << "visits undone:" << errore;
        return false;
    }
    return true;
}

} // namespace vorkan::records
