#include "records/company/dottore.h"

#include "core/base/conversioni.h"
#include "core/filters/termini.h"
#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kNOM_DOT = u"NOM_DOT"_qs;

} // namespace

TR_Dottore::TR_Dottore(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    ImpostaChiave(kNOM_DOT, QString());
}

bool TR_Dottore::Carica(const TFiltroDottori &filtro)
{
    TRL_Dottori lista(DatabaseDi(*this));
    if (!lista.Carica(filtro, {}, true)) {
        if (!lista.GetUltimoErrore().isEmpty())
            SetUltimoErrore(lista.GetUltimoErrore());
        return false;
    }
    CreaCopia(*lista.Elemento(0));
    ImpostaChiave(kNOM_DOT, m_NOM_DOT);
    return true;
}

bool TR_Dottore::ControllaReferenze(const QString &nome, QStringList &aziende, Database *db)
{
    ComandoSql c(u"SELECT AZIENDE.NOM_AZI FROM AZIENDE WHERE AZIENDE.MED_LAV = "_qs);
    c.Accoda(termini::Testo(nome));
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(c);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            aziende.append(rs.valore(i, 0).toString());
    } catch (const fb::Error &e) {
        aziende.append(e.messaggio());
    }
    return aziende.isEmpty();
}

void TR_Dottore::RiempiValori(bool)
{
    PulisciValori();
#define VORKAN_VALORE_DOTTORE(nome) AggiungiValore(QString::fromLatin1(#nome), m_##nome);
    VORKAN_TESTI_DOTTORE_1(VORKAN_VALORE_DOTTORE)
    AggiungiValore(u"CODICE"_qs, m_CODICE);
    VORKAN_TESTI_DOTTORE_2(VORKAN_VALORE_DOTTORE)
    AggiungiValore(u"DAT_NAS"_qs, m_DAT_NAS);
    VORKAN_TESTI_DOTTORE_3(VORKAN_VALORE_DOTTORE)
#undef VORKAN_VALORE_DOTTORE
    AggiungiValore(u"SESSO"_qs, ConvertiSessoInCodice(m_SESSO));
}

void TR_Dottore::LeggiRiga(const Riga &r)
{
#define VORKAN_LEGGI_DOTTORE(nome) m_##nome = r.Testo(QString::fromLatin1(#nome));
    VORKAN_TESTI_DOTTORE_1(VORKAN_LEGGI_DOTTORE)
    VORKAN_TESTI_DOTTORE_2(VORKAN_LEGGI_DOTTORE)
    VORKAN_TESTI_DOTTORE_3(VORKAN_LEGGI_DOTTORE)
#undef VORKAN_LEGGI_DOTTORE
    m_CODICE = int(r.Intero(u"CODICE"_qs));
    m_DAT_NAS = r.Data(u"DAT_NAS"_qs);
    m_SESSO = ConvertiCodiceInSesso(r.Testo(u"SESSO"_qs).trimmed());
    ImpostaChiave(kNOM_DOT, m_NOM_DOT);
}

void TR_Dottore::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Dottore *>(&sorgente);
    if (!s)
        return;
#define VORKAN_COPIA_DOTTORE(nome) m_##nome = s->m_##nome;
    VORKAN_TESTI_DOTTORE_1(VORKAN_COPIA_DOTTORE)
    VORKAN_TESTI_DOTTORE_2(VORKAN_COPIA_DOTTORE)
    VORKAN_TESTI_DOTTORE_3(VORKAN_COPIA_DOTTORE)
#undef VORKAN_COPIA_DOTTORE
    m_CODICE = s->m_CODICE;
    m_DAT_NAS = s->m_DAT_NAS;
    m_SESSO = s->m_SESSO;
}

bool TRL_Dottori::Carica(const TFiltroDottori &filtro, const QString &ordine, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Dottore>(GeneraSelect(QString::fromUtf16(TR_Dottore::Tabella), CondizioneFiltro(filtro), ordine),
                                    unico);
}

} // namespace vorkan::records
