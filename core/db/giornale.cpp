#include "core/db/giornale.h"

#include "core/base/date.h"
#include "core/base/globali.h"
#include "core/base/sistema.h"
#include "core/db/dm_ostrel.h"
#include "core/db/myrecordlist.h"
#include "core/db/registro.h"

#include <QDateTime>

namespace vorkan::core {

namespace {

constexpr int kLunghezzaDescrizione = 255;
constexpr int kLunghezzaComputer = 50;

// The journal's key holds the time to the millisecond: a row never takes a moment
// at or before the previous one, so two rows of one user never collide within one
// program (another workstation of the same user can still take the same moment).
QDateTime momentoSuccessivo()
{
    static QDateTime ultimo;
    QDateTime adesso = QDateTime::currentDateTime();
    if (ultimo.isValid() && adesso <= ultimo)
        adesso = ultimo.addMSecs(1);
    ultimo = adesso;
    return adesso;
}

} // namespace

TR_Giornale::TR_Giornale(TStatoRecord stato)
    : TMyRecord(stato, nullptr)
{
    SetTabella(u"GIORNALE"_qs);
    ImpostaChiave(u"NOM_UTE"_qs, Valore(QString()));
    ImpostaChiave(u"DAT_OPE"_qs, Valore(QString()));
    ImpostaChiave(u"ORA_OPE"_qs, Valore(QString()));
    const QDateTime adesso = QDateTime::currentDateTime();
    m_NOM_UTE = stato == tstrInsert ? UtenteCorrente : QString();
    m_DAT_OPE = adesso.date();
    m_ORA_OPE = FormattaOraMillisecondi(adesso.time());
    m_PC_OPE = GetNomeComputer().left(kLunghezzaComputer);
}

void TR_Giornale::RiempiValori(bool)
{
    PulisciValori();
    if (GetStato() == tstrInsert || GetStato() == tstrUpdate)
        AggiungiValore(u"NOM_UTE"_qs, m_NOM_UTE);
    AggiungiValore(u"DAT_OPE"_qs, m_DAT_OPE);
    AggiungiValore(u"ORA_OPE"_qs, m_ORA_OPE);
    AggiungiValore(u"TIP_OPE"_qs, int(m_TIP_OPE));
    AggiungiValore(u"DES_OPE"_qs, m_DES_OPE.left(kLunghezzaDescrizione));
    AggiungiValore(u"PC_OPE"_qs, m_PC_OPE);
    AggiungiValore(u"DETAIL"_qs, m_DETAIL);
}

void TR_Giornale::RinnovaChiave()
{
    const QDateTime momento = momentoSuccessivo();
    m_DAT_OPE = momento.date();
    m_ORA_OPE = FormattaOraMillisecondi(momento.time());
}

void TR_Giornale::LeggiRiga(const Riga &riga)
{
    m_NOM_UTE = riga.Testo(u"NOM_UTE"_qs);
    m_DAT_OPE = riga.Data(u"DAT_OPE"_qs);
    m_ORA_OPE = riga.Testo(u"ORA_OPE"_qs);
    m_TIP_OPE = quint8(riga.Intero(u"TIP_OPE"_qs));
    m_DES_OPE = riga.Testo(u"DES_OPE"_qs);
    m_PC_OPE = riga.Testo(u"PC_OPE"_qs);
    m_DETAIL = riga.Testo(u"DETAIL"_qs);
    ImpostaChiave(u"NOM_UTE"_qs, m_NOM_UTE);
    ImpostaChiave(u"DAT_OPE"_qs, m_DAT_OPE);
    ImpostaChiave(u"ORA_OPE"_qs, m_ORA_OPE);
}

void ScriviGiornale(OperazioneGiornale tipo, const QString &descrizione, const QString &dettaglio)
{
    const auto perso = [&](const QString &motivo) {
        qCWarning(registroDb).noquote() << "Riga del giornale" << int(tipo) << "non scritta:" << motivo;
    };
    try {
        Database *db = DatabaseOPredefinito(nullptr);
        if (!db->IsOpen()) {
            perso(u"database non aperto"_qs);
            return;
        }
        TolleranzaErrori tolleranza(db);
        // A moment another workstation holds is retried with the next: no waiting for it.
        UnitOfWork uow(db, false);
        TR_Giornale riga(tstrInsert);
        const QDateTime momento = momentoSuccessivo();
        riga.SetDAT_OPE(momento.date());
        riga.SetORA_OPE(FormattaOraMillisecondi(momento.time()));
        riga.SetTIP_OPE(int(tipo));
        riga.SetDES_OPE(descrizione);
        riga.SetPC_OPE(GetNomeComputer().left(kLunghezzaComputer));
        if (!SalvaRecord(&riga, false, false)) {
            perso(riga.GetUltimoErrore());
            uow.Rollback();
            return;
        }
        if (!dettaglio.isEmpty()) {
            TMyRecordList lista(db);
            ComandoSql update;
            update.Testo(u"UPDATE GIORNALE SET DETAIL = "_qs)
                .Parametro(dettaglio)
                .Testo(u" WHERE NOM_UTE = "_qs)
                .Parametro(riga.GetNOM_UTE())
                .Testo(u" AND DAT_OPE = "_qs)
                .Parametro(riga.GetDAT_OPE())
                .Testo(u" AND ORA_OPE = "_qs)
                .Parametro(riga.GetORA_OPE());
            if (!lista.EseguiSQL(update) || !lista.EseguiSQL(u"COMMIT"_qs)) {
                perso(lista.GetUltimoErrore());
                uow.Rollback();
                return;
            }
        }
        if (!uow.Commit())
            perso(uow.Errore());
    } catch (const fb::Error &e) {
        // No data module: nothing to write to.
        perso(e.messaggio());
    }
}

} // namespace vorkan::core
