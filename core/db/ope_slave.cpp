/*
 * Maps the rows of OPE_SLAVE to record fields and writes one such row for an operation done
 * elsewhere. Colonne ties fields to columns, with lettera and indiceLettera turning two of them
 * from numbers into letters and back. ScriviOperazioneSlave fills a new record through its
 * setters, saves it and sends database failures to the log.
 */
#include "core/db/ope_slave.h"

#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/base/sistema.h"
#include "core/db/dm_ostrel.h"
#include "core/db/registro.h"

namespace vorkan::core {

namespace {

// The one-letter codes of the kinds and the outcomes: index 0 is the empty text.
using Lettere = std::array<const char16_t *, 4>;

// An index outside the table gives an empty text, as index 0 does. The table is a template
// argument, so each instance is a plain function from int to text that the column table can take.
template<const Lettere &lettere> QString lettera(int indice)
{
    return indice >= 0 && size_t(indice) < lettere.size() ? QString::fromUtf16(lettere[size_t(indice)]) : QString();
}

// The inverse of lettera. The search starts at 1 because 0 stands for an empty or unknown text:
// with the outcomes O, E, W, "E" gives 2 and "X" gives 0.
template<const Lettere &lettere> int indiceLettera(const QString &testo)
{
    for (size_t i = 1; i < lettere.size(); ++i)
        if (testo == QStringView(lettere[i]))
            return int(i);
    return 0;
}

} // namespace

const TabellaColonne<TR_Ope_Slave> &TR_Ope_Slave::Colonne()
{
    using T = TabellaColonne<TR_Ope_Slave>;
    // Built once, on the first call, and shared by the records. ORA_OPE is part of the key, so two
    // operations on the same row and day differ by their milliseconds.
    static const T colonne = {
        T::Testo("NOME_TABELLA", &TR_Ope_Slave::m_NOME_TABELLA).Chiave(),
        T::Intero("KEY_SLAVE", &TR_Ope_Slave::m_KEY_SLAVE).Chiave(),
        // The day of the operation alone: its time is ORA_OPE.
        T::Momento("DT_OPER", &TR_Ope_Slave::m_DT_OPER)
            .Chiave()
            .Conversione([](const TR_Ope_Slave &r) { return Valore(r.m_DT_OPER.date()); },
                         [](TR_Ope_Slave &r, const Valore &v) { r.m_DT_OPER = v.toDateTime(); }),
        T::Testo("ORA_OPE", &TR_Ope_Slave::m_ORA_OPE).Chiave(),
        T::Codice("TIP_OPE", &TR_Ope_Slave::m_TIP_OPE, lettera<TipiOperazioneSlave>,
                  indiceLettera<TipiOperazioneSlave>),
        T::Testo("NOTE", &TR_Ope_Slave::m_NOTE, 255),
        T::Testo("PC_SLAVE", &TR_Ope_Slave::m_PC_SLAVE, 50),
        T::Intero("KEY_SERVER", &TR_Ope_Slave::m_KEY_SERVER),
        T::Data("DT_ALLINEA", &TR_Ope_Slave::m_DT_ALLINEA),
        T::Testo("ORA_ALLINEA", &TR_Ope_Slave::m_ORA_ALLINEA),
        T::Codice("ESITO_ALLINEA", &TR_Ope_Slave::m_ESITO_ALLINEA, lettera<EsitiAllineamento>,
                  indiceLettera<EsitiAllineamento>),
        T::Testo("NOTE_ALLINEA", &TR_Ope_Slave::m_NOTE_ALLINEA),
    };
    return colonne;
}

TR_Ope_Slave::TR_Ope_Slave(TStatoRecord stato)
    : RecordConColonne(stato, nullptr)
{
    SetTabella(u"OPE_SLAVE"_qs);
    DichiaraChiavi();
    m_DT_OPER = core::AdessoDiSistema();
    m_ORA_OPE = FormattaOraMillisecondi(m_DT_OPER.time());
    // Through the setter, which cuts the name to the size of the column.
    SetPC_SLAVE(GetNomeComputer());
}

void ScriviOperazioneSlave(OperazioneRecord operazione, const QString &tabella, qint64 chiave, const QString &nota)
{
    const auto perso = [&](const QString &motivo) {
        qCWarning(registroDb).noquote() << "Riga di OPE_SLAVE di" << tabella << chiave
                                        << "non scritta:" << SenzaValori(motivo);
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
        // One clock reading serves both fields: with two, a row written at midnight could pair one
        // day with the time of the other.
        const QDateTime adesso = core::AdessoDiSistema();
        riga.SetDT_OPER(adesso);
        riga.SetORA_OPE(FormattaOraMillisecondi(adesso.time()));
        riga.SetTIP_OPE(quint8(operazione));
        riga.SetNOTE(nota);
        // A refused save returns false with its message in the record, while a database exception
        // goes to the catch below; both end in perso.
        if (!SalvaRecord(&riga, false, false))
            perso(riga.GetUltimoErrore());
    } catch (const fb::Error &e) {
        perso(e.messaggio());
    }
}

} // namespace vorkan::core
