/*
 * Keeps each company's prices for exams, services and vaccinations, and carries them to and from
 * XML. The kind is a number in memory and a letter in the table, and the kinds without a letter
 * are refused on insert. Updates leave the stored letter alone, and the key taken from the row as
 * read finds it again. In XML the item goes by description, which is looked up or added on
 * reading. Prices are saved one kind at a time, replacing the company's stored rows of that kind.
 */
#include "records/company/prezziario.h"

#include "records/company/campi.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

#include <vector>

namespace vorkan::records {

using namespace core;

// The inverse of LetteraTipoPrezziario, found by trying the three kinds a price can have. A letter
// that belongs to none of them gives 0.
int TipoPrezziarioDaLettera(const QString &lettera)
{
    for (TipoTabella t : {TipoTabella::Esame, TipoTabella::ServizioAzienda, TipoTabella::Vaccinazione})
        if (lettera == LetteraTipoPrezziario(int(t)))
            return int(t);
    return 0;
}

const TabellaColonne<TR_Azi_Prezziario> &TR_Azi_Prezziario::Colonne()
{
    using T = TabellaColonne<TR_Azi_Prezziario>;
    // TIPO is part of the key because CODICE alone is ambiguous: an exam and a service of the same
    // company may both have code 5.
    static const T colonne = {
        T::Intero("COD_AZI", &TR_Azi_Prezziario::m_COD_AZI).Chiave(),
        T::Intero("CODICE", &TR_Azi_Prezziario::m_CODICE).Chiave(),
        T::Importo("PREZZO", &TR_Azi_Prezziario::m_PREZZO),
        T::Codice("TIPO", &TR_Azi_Prezziario::m_TIPO, LetteraTipoPrezziario, TipoPrezziarioDaLettera).Chiave(),
        T::Intero("IVA", &TR_Azi_Prezziario::m_IVA),
    };
    return colonne;
}

TR_Azi_Prezziario::TR_Azi_Prezziario(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Azi_Prezziario::~TR_Azi_Prezziario() = default;

// Looks m_CODICE up as an exam without checking m_TIPO, just as GetServizio does for services, so
// the caller must know the row's kind first.
TR_Esame *TR_Azi_Prezziario::GetEsame() { return CaricaVoce(m_esame, *this, m_CODICE); }

TR_ServizioAzienda *TR_Azi_Prezziario::GetServizio() { return CaricaVoce(m_servizio, *this, m_CODICE); }

void TR_Azi_Prezziario::RiempiValori(bool mantieniChiave)
{
    const bool nuova = GetStato() == tstrInsert;
    // A kind without a letter could not be told apart once stored, so the insert stops before the
    // values are built.
    if (nuova && LetteraTipoPrezziario(m_TIPO).isEmpty())
        throw fb::Error(u"Prezziario: tipo di voce non previsto ("_qs + QString::number(m_TIPO)
                        + u"); sono previsti esami, servizi e vaccinazioni. Riga non inserita."_qs);
    RecordConColonne::RiempiValori(mantieniChiave);
    if (nuova)
        return;
    // An update drops TIPO from the values to set. A stored letter of no known kind reads as 0,
    // and writing that back would lose the letter. The list is copied first because PulisciValori
    // empties the record's own.
    const ListaCampi valori = GetValori();
    PulisciValori();
    for (const Campo &v : valori)
        if (v.nome != u"TIPO"_qs)
            AggiungiValore(v.nome, v.valore);
}

void TR_Azi_Prezziario::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    // The letter as stored, also one of no kind, so that update and delete find the row.
    ImpostaChiave(u"TIPO"_qs, riga.Campo(u"TIPO"_qs));
}

bool TR_Azi_Prezziario::ScriviXML(pugi::xml_node elemento)
{
    QString descrizione;
    // A row of no known kind is still exported, with an empty description. For a known kind, a
    // failed read of the description ends the export before a child is added to the element.
    if (!LetteraTipoPrezziario(m_TIPO).isEmpty()) {
        QString errore;
        const std::optional<QString> letta = DescrizioneVoce(m_TIPO, m_CODICE, DatabaseDi(*this), errore);
        if (!letta) {
            SetUltimoErrore(errore);
            return false;
        }
        descrizione = *letta;
    }
    FiglioXML(elemento, "descrizione", descrizione);
    FiglioXML(elemento, "prezzo", DecimaleXML(m_PREZZO.ToDouble()));
    FiglioXML(elemento, "tipo", m_TIPO);
    FiglioXML(elemento, "iva", m_IVA);
    return true;
}

// A record is returned even when something could not be read, so the caller must check its last
// error. It can also write to the database, since an unknown description is inserted as a new
// entry. Without a description or a known kind, the code stays 0.
std::unique_ptr<TR_Azi_Prezziario> TR_Azi_Prezziario::LeggiXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                               Database *db)
{
    auto r = std::make_unique<TR_Azi_Prezziario>(tstrInsert, db);
    r->m_COD_AZI = codiceAzienda;
    r->m_TIPO = InteroFiglioXML(elemento, "tipo");
    QString errore;
    LeggiNumeroFiglioXML(elemento, "prezzo", r->m_PREZZO, errore);
    if (!errore.isEmpty())
        r->SetUltimoErrore(errore);
    r->m_IVA = InteroFiglioXML(elemento, "iva");
    const QString descrizione = TestoFiglioXML(elemento, "descrizione");
    if (!LetteraTipoPrezziario(r->m_TIPO).isEmpty() && !descrizione.trimmed().isEmpty()) {
        // The receiving practice may number its entries otherwise: the item travels by name.
        TR_Tabelle voce(tstrInsert, r->m_TIPO, DatabaseDi(*r));
        if (const std::optional<int> codice = voce.CercaOInserisci(descrizione))
            r->m_CODICE = *codice;
        else
            r->SetUltimoErrore(voce.GetUltimoErrore());
    }
    // The constructor declared the keys while company, kind and code still had their defaults;
    // they are declared again now that the fields are filled.
    r->DichiaraChiavi();
    return r;
}

bool TRL_Azi_Prezziario::Carica(const TFiltroAziendaPrezziario &filtro, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Azi_Prezziario>(
        GeneraSelect(QString::fromUtf16(TR_Azi_Prezziario::Tabella), CondizioneFiltro(filtro), {}), unico);
}

bool TRL_Azi_Prezziario::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaPrezziario perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return Carica(perAzienda, unico);
}

bool TRL_Azi_Prezziario::EliminaPerFiltro(const TFiltroAziendaPrezziario &filtro) { return CancellaPerFiltro(filtro); }

// Leaves the kind out of the filter, so the company's prices of every kind are deleted.
bool TRL_Azi_Prezziario::EliminaPerAzienda(const TFiltroAzienda &filtro)
{
    TFiltroAziendaPrezziario perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return EliminaPerFiltro(perAzienda);
}

// Replaces the company's prices of one kind with this list's rows of that kind. With three exams
// and two services in the list, a call for exams inserts the three and leaves the stored services
// as they are.
bool TRL_Azi_Prezziario::SalvaTipo(int codiceAzienda, int tipoTabella)
{
    SetUltimoErrore({});
    // Without both the delete would reach other companies' or other kinds' prices.
    if (codiceAzienda == 0 || LetteraTipoPrezziario(tipoTabella).isEmpty()) {
        SetUltimoErrore(u"Prezziario: azienda o tipo di voce non indicati, prezzi non salvati."_qs);
        return false;
    }
    std::vector<TR_Azi_Prezziario *> righe;
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Prezziario *r = Elemento(i);
        // Rows of other kinds are passed over: their stored copies are not deleted below, so
        // inserting them would repeat their keys.
        if (r->GetTIPO() != tipoTabella)
            continue;
        r->SetCOD_AZI(codiceAzienda);
        righe.push_back(r);
    }
    TFiltroAziendaPrezziario filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetTIPO(tipoTabella);
    // The old rows are loaded into a list of their own: this one holds the new rows.
    TRL_Azi_Prezziario vecchie(GetDatabase());
    QString errore;
    const bool ok = SostituisciRighe(
        GetDatabase(),
        [&](QString &motivo) {
            // EliminaPerFiltro is also false when there was nothing to delete, as on a company's
            // first save. Only an error text makes it a failure.
            if (vecchie.EliminaPerFiltro(filtro) || vecchie.GetUltimoErrore().isEmpty())
                return true;
            motivo = vecchie.GetUltimoErrore();
            return false;
        },
        righe, errore);
    SetUltimoErrore(errore);
    return ok;
}

} // namespace vorkan::records
