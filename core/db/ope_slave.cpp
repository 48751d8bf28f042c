#include "core/db/ope_slave.h"

#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/sistema.h"
#include "core/db/dm_ostrel.h"
#include "core/db/registro.h"

namespace vorkan::core {

namespace {

constexpr int kLunghezzaNota = 255;
constexpr int kLunghezzaComputer = 50;

QString lettera(const std::array<const char16_t *, 4> &tabella, quint8 indice)
{
    return indice < tabella.size() ? QString::fromUtf16(tabella[indice]) : QString();
}

} // namespace

TR_Ope_Slave::TR_Ope_Slave(TStatoRecord stato)
    : TMyRecord(stato, nullptr)
{
    SetTabella(u"OPE_SLAVE"_qs);
    ImpostaChiave(u"NOME_TABELLA"_qs, Valore(QString()));
    ImpostaChiave(u"KEY_SLAVE"_qs, Valore(qint64(0)));
    ImpostaChiave(u"DT_OPER"_qs, Valore(QString()));
    ImpostaChiave(u"ORA_OPE"_qs, Valore(QString()));
    m_DT_OPER = QDateTime::currentDateTime();
    m_ORA_OPE = FormattaOraMillisecondi(m_DT_OPER.time());
    m_PC_SLAVE = GetNomeComputer().left(256);
}

void TR_Ope_Slave::RiempiValori(bool)
{
    PulisciValori();
    if (GetStato() == tstrInsert || GetStato() == tstrUpdate)
        AggiungiValore(u"NOME_TABELLA"_qs, m_NOME_TABELLA);
    AggiungiValore(u"KEY_SLAVE"_qs, m_KEY_SLAVE);
    AggiungiValore(u"DT_OPER"_qs, m_DT_OPER.date());
    AggiungiValore(u"ORA_OPE"_qs, m_ORA_OPE);
    AggiungiValore(u"TIP_OPE"_qs, lettera(TipiOperazioneSlave, m_TIP_OPE));
    AggiungiValore(u"NOTE"_qs, m_NOTE.left(kLunghezzaNota));
    AggiungiValore(u"PC_SLAVE"_qs, m_PC_SLAVE.left(kLunghezzaComputer));
    AggiungiValore(u"KEY_SERVER"_qs, m_KEY_SERVER);
    AggiungiValore(u"DT_ALLINEA"_qs, m_DT_ALLINEA);
    AggiungiValore(u"ORA_ALLINEA"_qs, m_ORA_ALLINEA);
    AggiungiValore(u"ESITO_ALLINEA"_qs, lettera(EsitiAllineamento, m_ESITO_ALLINEA));
    AggiungiValore(u"NOTE_ALLINEA"_qs, m_NOTE_ALLINEA);
}

void ScriviOperazioneSlave(OperazioneRecord operazione, const QString &tabella, qint64 chiave, const QString &nota)
{
    const auto perso = [&](const QString &motivo) {
        qCWarning(registroDb).noquote() << "Riga di OPE_SLAVE di" << tabella << chiave << "non scritta:" << motivo;
    };
    try {
        Database *db = DatabaseOPredefinito(nullptr);
        if (!db->IsOpen()) {
            perso(u"database non aperto"_qs);
            return;
        }
        TolleranzaErrori tolleranza(db);
        TR_Ope_Slave riga(tstrInsert);
        riga.SetNOME_TABELLA(tabella);
        riga.SetKEY_SLAVE(chiave);
        const QDateTime adesso = QDateTime::currentDateTime();
        riga.SetDT_OPER(adesso);
        riga.SetORA_OPE(FormattaOraMillisecondi(adesso.time()));
        riga.SetTIP_OPE(quint8(operazione));
        riga.SetNOTE(nota);
        riga.SetPC_SLAVE(GetNomeComputer());
        if (!SalvaRecord(&riga, false, false))
            perso(riga.GetUltimoErrore());
    } catch (const fb::Error &e) {
        perso(e.messaggio());
    }
}

} // namespace vorkan::core
