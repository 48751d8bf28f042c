#include "records/company/stabilimento.h"

#include "core/base/date.h"
#include "records/company/reparto.h"
#include "records/company/sopralluogo.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kCOD_STA = u"COD_STA"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kDES_STA = u"DES_STA"_qs;

} // namespace

TR_Azi_Stabilimento::TR_Azi_Stabilimento(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    SetGeneratore(u"GEN_AZ_STABILIMENTI"_qs);
    ImpostaChiave(kCOD_STA, 0);
}

void TR_Azi_Stabilimento::SetCOD_STA(int v)
{
    m_COD_STA = v;
    ImpostaChiave(kCOD_STA, v);
}

QString TR_Azi_Stabilimento::GetDescrizioneCompleta() const
{
    return m_DES_STA + u" - "_qs + m_COM_STA + u" "_qs + u"("_qs + m_PRO_STA + u") "_qs + m_IND_STA;
}

QString TR_Azi_Stabilimento::GetDescrizioneAbbreviata() const
{
    QString risultato;
    QString pezzo;
    int contatore = 1;
    const qsizetype n = m_DES_STA.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = m_DES_STA.at(i);
        if (contatore <= 4)
            pezzo += c;
        ++contatore;
        if (c == u' ' || i == n - 1) {
            risultato += u' ' + pezzo;
            pezzo.clear();
            contatore = 1;
        }
    }
    return risultato;
}

bool TR_Azi_Stabilimento::IsDescrizioneUnica(int codiceAzienda, const QString &nome, int codiceStabilimento,
                                             Database *db)
{
    TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetDES_STA(nome);
    TRL_Azi_Stabilimento lista(db);
    if (!lista.Carica(filtro, false))
        return true;
    for (int i = 0; i < lista.Conta(); ++i) {
        if (lista.Elemento(i)->GetCOD_STA() != codiceStabilimento)
            return false;
    }
    return true;
}

bool TR_Azi_Stabilimento::IsEliminabile(int codiceAzienda, int codiceStabilimento, QStringList &riferimenti,
                                        Database *db)
{
    TFiltroAziendaSopralluogo filtroSopralluoghi;
    filtroSopralluoghi.SetCOD_STA(codiceStabilimento);
    TRL_Azi_Sopralluogo sopralluoghi(db);
    if (sopralluoghi.Carica(filtroSopralluoghi, false)) {
        for (int i = 0; i < sopralluoghi.Conta(); ++i)
            riferimenti.append(u"Data sopralluogo "_qs
                               + FormattaData(u"dd/mm/yyyy"_qs, false, sopralluoghi.Elemento(i)->GetDAT_SOP()));
    }
    TFiltroReparto filtroReparti;
    filtroReparti.SetCOD_AZI(codiceAzienda);
    TRL_Reparto reparti(db);
    if (reparti.Carica(filtroReparti, false)) {
        for (int i = 0; i < reparti.Conta(); ++i) {
            if (reparti.Elemento(i)->GetCOD_STA() == codiceStabilimento)
                riferimenti.append(u"Reparto "_qs + reparti.Elemento(i)->GetDES_REP());
        }
    }
    return riferimenti.isEmpty();
}

void TR_Azi_Stabilimento::RiempiValori(bool mantieniChiave)
{
    PulisciValori();
    AggiungiValore(kCOD_STA, ValoreChiavePerStato(m_COD_STA, mantieniChiave));
    AggiungiValore(kDES_STA, m_DES_STA);
    AggiungiValore(u"COM_STA"_qs, m_COM_STA);
    AggiungiValore(u"PRO_STA"_qs, m_PRO_STA);
    AggiungiValore(u"CAP_STA"_qs, m_CAP_STA);
    AggiungiValore(u"IND_STA"_qs, m_IND_STA);
    AggiungiValore(u"TEL_STA"_qs, m_TEL_STA);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Azi_Stabilimento::LeggiRiga(const Riga &r)
{
    m_COD_STA = int(r.Intero(kCOD_STA));
    m_DES_STA = r.Testo(kDES_STA);
    m_COM_STA = r.Testo(u"COM_STA"_qs);
    m_PRO_STA = r.Testo(u"PRO_STA"_qs);
    m_CAP_STA = r.Testo(u"CAP_STA"_qs);
    m_IND_STA = r.Testo(u"IND_STA"_qs);
    m_TEL_STA = r.Testo(u"TEL_STA"_qs);
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    ImpostaChiave(kCOD_STA, m_COD_STA);
}

void TR_Azi_Stabilimento::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Azi_Stabilimento *>(&sorgente);
    if (!s)
        return;
    m_COD_STA = s->m_COD_STA;
    m_DES_STA = s->m_DES_STA;
    m_COM_STA = s->m_COM_STA;
    m_PRO_STA = s->m_PRO_STA;
    m_CAP_STA = s->m_CAP_STA;
    m_IND_STA = s->m_IND_STA;
    m_TEL_STA = s->m_TEL_STA;
    m_COD_AZI = s->m_COD_AZI;
}

bool TRL_Azi_Stabilimento::Carica(const TFiltroAziendaStabilimento &filtro, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Azi_Stabilimento>(
        GeneraSelect(QString::fromUtf16(TR_Azi_Stabilimento::Tabella), CondizioneFiltro(filtro), kDES_STA), unico);
}

bool TRL_Azi_Stabilimento::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaStabilimento perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return Carica(perAzienda, unico);
}

TR_Azi_Stabilimento *TRL_Azi_Stabilimento::Cerca(const TFiltroAziendaStabilimento &filtro) const
{
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Stabilimento *s = Elemento(i);
        if (s->GetCOD_AZI() == filtro.GetCOD_AZI() && s->GetDES_STA() == filtro.GetDES_STA())
            return s;
    }
    return nullptr;
}

} // namespace vorkan::records
