#include "records/company/sopralluogo.h"

#include "core/base/date.h"
#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kDAT_SOP = u"DAT_SOP"_qs;
const QString kCOD_STA = u"COD_STA"_qs;

} // namespace

TR_Azi_Sopralluogo::TR_Azi_Sopralluogo(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    ImpostaChiave(kCOD_AZI, 0);
    ImpostaChiave(kDAT_SOP, QDate());
    ImpostaChiave(kCOD_STA, 0);
}

TR_Azi_Sopralluogo::~TR_Azi_Sopralluogo() = default;

TR_Azi_Stabilimento *TR_Azi_Sopralluogo::GetStabilimento()
{
    m_stabilimento.reset();
    TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_STA(m_COD_STA);
    TRL_Azi_Stabilimento lista(DatabaseDi(*this));
    if (m_COD_STA == 0 || !lista.Carica(filtro, true))
        return nullptr;
    m_stabilimento = std::make_unique<TR_Azi_Stabilimento>(tstrInsert, DatabaseDi(*this));
    m_stabilimento->CreaCopia(*lista.Elemento(0));
    return m_stabilimento.get();
}

void TR_Azi_Sopralluogo::RiempiValori(bool)
{
    PulisciValori();
    AggiungiValore(kCOD_AZI, m_COD_AZI);
    AggiungiValore(kDAT_SOP, m_DAT_SOP);
    AggiungiValore(kCOD_STA, m_COD_STA);
    AggiungiValore(u"LUOGO"_qs, m_LUOGO);
    AggiungiValore(u"NOT_SOP"_qs, m_NOT_SOP);
    AggiungiValore(u"FATTURA"_qs, Valore::Flag(m_FATTURA));
    AggiungiValore(u"NUM_FAT"_qs, m_NUM_FAT);
    AggiungiValore(u"ANN_FAT"_qs, int(m_ANN_FAT));
    AggiungiValore(u"PRZ_SOP"_qs, m_PRZ_SOP);
    AggiungiValore(u"IVA_SOP"_qs, int(m_IVA_SOP));
    AggiungiValore(u"DAT_SCA"_qs, m_DAT_SCA);
}

ComandoSql TR_Azi_Sopralluogo::GeneraUpdate()
{
    RiempiValori(false);
    ComandoSql c;
    c.Testo(u"UPDATE "_qs + GetTabella() + u" SET "_qs);
    bool primo = true;
    for (const Campo &v : GetValori()) {
        if (!primo)
            c.Testo(u","_qs);
        primo = false;
        c.Testo(v.nome + u'=').Parametro(v.valore);
    }
    c.Testo(u" WHERE "_qs).Accoda(CondizioneChiaveConNulli(GetChiavi()));
    return c;
}

ComandoSql TR_Azi_Sopralluogo::GeneraDelete()
{
    ComandoSql c;
    c.Testo(u"DELETE FROM "_qs + GetTabella() + u" WHERE "_qs).Accoda(CondizioneChiaveConNulli(GetChiavi()));
    return c;
}

void TR_Azi_Sopralluogo::LeggiRiga(const Riga &r)
{
    m_COD_AZI = int(r.Intero(kCOD_AZI));
    m_DAT_SOP = r.Data(kDAT_SOP);
    m_COD_STA = int(r.Intero(kCOD_STA));
    m_NOT_SOP = r.Testo(u"NOT_SOP"_qs);
    m_LUOGO = r.Testo(u"LUOGO"_qs);
    m_ANN_FAT = qint16(r.Intero(u"ANN_FAT"_qs));
    m_FATTURA = r.Flag(u"FATTURA"_qs);
    m_NUM_FAT = r.Testo(u"NUM_FAT"_qs);
    m_PRZ_SOP = r.Importo(u"PRZ_SOP"_qs);
    m_IVA_SOP = qint16(r.Intero(u"IVA_SOP"_qs));
    m_DAT_SCA = r.Data(u"DAT_SCA"_qs);
    // The stored values as they are, so that update and delete find the row.
    ImpostaChiave(kCOD_AZI, r.Campo(kCOD_AZI));
    ImpostaChiave(kDAT_SOP, r.Campo(kDAT_SOP));
    ImpostaChiave(kCOD_STA, r.Campo(kCOD_STA));
}

void TR_Azi_Sopralluogo::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Azi_Sopralluogo *>(&sorgente);
    if (!s)
        return;
    m_COD_AZI = s->m_COD_AZI;
    m_DAT_SOP = s->m_DAT_SOP;
    m_COD_STA = s->m_COD_STA;
    m_NOT_SOP = s->m_NOT_SOP;
    m_LUOGO = s->m_LUOGO;
    m_ANN_FAT = s->m_ANN_FAT;
    m_FATTURA = s->m_FATTURA;
    m_NUM_FAT = s->m_NUM_FAT;
    m_PRZ_SOP = s->m_PRZ_SOP;
    m_IVA_SOP = s->m_IVA_SOP;
    m_DAT_SCA = s->m_DAT_SCA;
}

bool TRL_Azi_Sopralluogo::Carica(const TFiltroAziendaSopralluogo &filtro, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Azi_Sopralluogo>(
        GeneraSelect(QString::fromUtf16(TR_Azi_Sopralluogo::Tabella), CondizioneFiltro(filtro), u"DAT_SOP DESC"_qs),
        unico);
}

bool TRL_Azi_Sopralluogo::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaSopralluogo perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return Carica(perAzienda, unico);
}

bool TRL_Azi_Sopralluogo::EliminaPerAzienda(const TFiltroAzienda &filtro)
{
    // Without a company the load would give every company's inspections.
    if (filtro.GetCodice() == 0) {
        Svuota();
        return false;
    }
    return CaricaPerAzienda(filtro, false) && EliminaRighe(*this);
}

TR_Azi_Sopralluogo *TRL_Azi_Sopralluogo::Cerca(const TFiltroAziendaSopralluogo &filtro) const
{
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Sopralluogo *s = Elemento(i);
        if (s->GetCOD_AZI() == filtro.GetCOD_AZI() && s->GetDAT_SOP() == filtro.GetDAT_SOP()
            && s->GetCOD_STA() == filtro.GetCOD_STA())
            return s;
    }
    return nullptr;
}

} // namespace vorkan::records
