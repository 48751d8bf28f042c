#include "records/company/servizi.h"

#include "records/company/campi.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

#include <vector>

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Azi_Servizi> &TR_Azi_Servizi::Colonne()
{
    using T = TabellaColonne<TR_Azi_Servizi>;
    static const T colonne = {
        T::Intero("COD_AZI", &TR_Azi_Servizi::m_COD_AZI).Chiave(),
        T::Intero("COD_SER", &TR_Azi_Servizi::m_COD_SER).Chiave(),
        T::Data("DAT_SER", &TR_Azi_Servizi::m_DAT_SER).Chiave(),
        T::Intero("NUM_SER", &TR_Azi_Servizi::m_NUM_SER),
        T::Reale("ORE_SER", &TR_Azi_Servizi::m_ORE_SER),
        T::Importo("PRZ_SER", &TR_Azi_Servizi::m_PRZ_SER),
        T::Intero("IVA_SER", &TR_Azi_Servizi::m_IVA_SER),
        T::Memo("NOT_SER", &TR_Azi_Servizi::m_NOT_SER),
        T::Testo("NUM_FAT", &TR_Azi_Servizi::m_NUM_FAT, LunghezzaNUM_FAT),
        T::Intero("ANN_FAT", &TR_Azi_Servizi::m_ANN_FAT),
        T::Data("DAT_SCA", &TR_Azi_Servizi::m_DAT_SCA),
        T::Testo("FIRMA", &TR_Azi_Servizi::m_FIRMA, LunghezzaFIRMA),
    };
    return colonne;
}

TR_Azi_Servizi::TR_Azi_Servizi(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Azi_Servizi::~TR_Azi_Servizi() = default;

TR_ServizioAzienda *TR_Azi_Servizi::GetServizio() { return CaricaVoce(m_servizio, *this, m_COD_SER); }

bool TR_Azi_Servizi::ScriviXML(pugi::xml_node elemento)
{
    QString errore;
    const std::optional<QString> nome = DescrizioneVoce(int(TipoTabella::ServizioAzienda), m_COD_SER, DatabaseDi(*this),
                                                        errore);
    if (!nome) {
        SetUltimoErrore(errore);
        return false;
    }
    FiglioXML(elemento, "servizio", *nome);
    FiglioDataXML(elemento, "dataServizio", m_DAT_SER);
    FiglioXML(elemento, "numeroServizio", m_NUM_SER);
    FiglioXML(elemento, "oreServizio", DecimaleXML(m_ORE_SER));
    FiglioXML(elemento, "prezzo", DecimaleXML(m_PRZ_SER.ToDouble()));
    FiglioXML(elemento, "iva", m_IVA_SER);
    FiglioXML(elemento, "note", m_NOT_SER);
    FiglioXML(elemento, "numeroFattura", m_NUM_FAT);
    FiglioXML(elemento, "annoFattura", m_ANN_FAT);
    FiglioDataXML(elemento, "dataScadenza", m_DAT_SCA);
    FiglioXML(elemento, "firma", m_FIRMA);
    return true;
}

std::unique_ptr<TR_Azi_Servizi> TR_Azi_Servizi::LeggiXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                         Database *db)
{
    auto r = std::make_unique<TR_Azi_Servizi>(tstrInsert, db);
    r->m_COD_AZI = codiceAzienda;
    r->m_DAT_SER = DataFiglioXML(elemento, "dataServizio");
    r->m_NUM_SER = InteroFiglioXML(elemento, "numeroServizio");
    QString errore;
    LeggiNumeroFiglioXML(elemento, "oreServizio", r->m_ORE_SER, errore);
    LeggiNumeroFiglioXML(elemento, "prezzo", r->m_PRZ_SER, errore);
    if (!errore.isEmpty())
        r->SetUltimoErrore(errore);
    r->m_IVA_SER = InteroFiglioXML(elemento, "iva");
    r->m_NOT_SER = TestoFiglioXML(elemento, "note");
    r->SetNUM_FAT(TestoFiglioXML(elemento, "numeroFattura"));
    r->m_ANN_FAT = InteroFiglioXML(elemento, "annoFattura");
    r->m_DAT_SCA = DataFiglioXML(elemento, "dataScadenza");
    r->SetFIRMA(TestoFiglioXML(elemento, "firma"));
    const QString nome = TestoFiglioXML(elemento, "servizio");
    if (!nome.trimmed().isEmpty()) {
        // The receiving practice may number its services otherwise: the service travels by name.
        TR_ServizioAzienda voce(tstrInsert, DatabaseDi(*r));
        if (const std::optional<int> codice = voce.CercaOInserisci(nome))
            r->m_COD_SER = *codice;
        else
            r->SetUltimoErrore(voce.GetUltimoErrore());
    }
    r->DichiaraChiavi();
    return r;
}

namespace {

struct VoceConfronto {
    const char *colonna;
    const char16_t *riga;
};

constexpr VoceConfronto kConfronto[] = {
    {"COD_SER", u"Servizi - servizio modificato"},     {"DAT_SER", u"Servizi - data servizio modificato"},
    {"NUM_SER", u"Servizi - quantità modificata"},     {"ORE_SER", u"Servizi - ore modificato"},
    {"PRZ_SER", u"Servizi - prezzo modificato"},       {"IVA_SER", u"Servizi - iva modificata"},
    {"NOT_SER", u"Servizi - note modificate"},         {"NUM_FAT", u"Servizi - numero fattura modificato"},
    {"ANN_FAT", u"Servizi - anno fattura modificato"}, {"DAT_SCA", u"Servizi - data scadenza modificata"},
    {"FIRMA", u"Servizi - firma modificata"},
};

// Notes written on one system and read on another differ only in their line ends.
Valore SenzaCR(const Valore &v) { return Valore(v.toString().replace(u"\r\n"_qs, u"\n"_qs)); }

} // namespace

int TR_Azi_Servizi::ConfrontaImportazione(TR_Azi_Servizi &memorizzato, const TR_Azi_Servizi &importato,
                                          QStringList *righe)
{
    using T = TabellaColonne<TR_Azi_Servizi>;
    const T &tabella = Colonne();
    bool cambiato = false;
    for (const VoceConfronto &voce : kConfronto) {
        const T::Colonna *c = tabella.Trova(QString::fromLatin1(voce.colonna));
        Valore prima = T::ValoreDi(memorizzato, *c);
        Valore dopo = T::ValoreDi(importato, *c);
        if (c->def.tipo == TipoColonna::Memo) {
            prima = SenzaCR(prima);
            dopo = SenzaCR(dopo);
        }
        if (prima == dopo)
            continue;
        T::Copia(memorizzato, importato, *c);
        if (righe)
            righe->append(QString::fromUtf16(voce.riga));
        cambiato = true;
    }
    return cambiato ? 2 : 1;
}

bool TRL_Azi_Servizi::Carica(const TFiltroAziendaServizi &filtro, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Azi_Servizi>(
        GeneraSelect(QString::fromUtf16(TR_Azi_Servizi::Tabella), CondizioneFiltro(filtro), {}), unico);
}

bool TRL_Azi_Servizi::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaServizi perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return Carica(perAzienda, unico);
}

bool TRL_Azi_Servizi::CaricaPerAzienda(int codiceAzienda, const VisibilitaVisite &visibilita)
{
    TFiltroAziendaServizi filtro;
    filtro.SetVisibilita(visibilita);
    filtro.SetCOD_AZI(codiceAzienda);
    return Carica(filtro, false);
}

bool TRL_Azi_Servizi::EliminaPerAzienda(const TFiltroAzienda &filtro)
{
    // Without a company the load would give every company's services.
    if (filtro.GetCodice() == 0) {
        Svuota();
        return false;
    }
    // The company goes with every doctor's services.
    return CaricaPerAzienda(filtro.GetCodice(), VisibilitaVisite::Tutte()) && EliminaRighe(*this);
}

bool TRL_Azi_Servizi::SalvaPerAzienda(int codiceAzienda)
{
    // A doctor's list holds his services: the other doctors' stay as they are.
    return SalvaRigheAzienda(*this, QString::fromUtf16(TR_Azi_Servizi::Tabella), codiceAzienda,
                             u"Servizi: azienda non indicata, servizi non salvati."_qs,
                             ClausolaServiziVisibili(VisibilitaUtenteCorrente()));
}

TR_Azi_Servizi *TRL_Azi_Servizi::Cerca(const TFiltroAziendaServizi &filtro) const
{
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Servizi *s = Elemento(i);
        if (s->GetCOD_AZI() == filtro.GetCOD_AZI() && s->GetCOD_SER() == filtro.GetCOD_SER()
            && s->GetDAT_SER() == filtro.GetDAT_SER())
            return s;
    }
    return nullptr;
}

} // namespace vorkan::records
