/*
 * Loads, sorts, exchanges as XML and deletes the invoices of a company. Colonne maps the fields to
 * AZ_FATT, while the related company and contact are fetched again on each request and kept as
 * copies in the invoice. The list has two orders: Carica sorts in memory by year and number,
 * CaricaPerAzienda leaves the sorting by date to the database. EliminaPerAzienda removes only the
 * invoice rows it loads, whereas EliminaFatturaAzienda works with direct SQL and also releases the
 * records that the invoice billed.
 */
#include "records/company/fatture.h"

#include "core/base/conversioni.h"
#include "records/company/azienda.h"
#include "records/company/registro.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <tuple>

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Azi_Fattura> &TR_Azi_Fattura::Colonne()
{
    using T = TabellaColonne<TR_Azi_Fattura>;
    // Built once, at the first call, and shared by every invoice. The payment methods and the
    // state pass through a pair of converters, one for each direction between number and stored
    // code.
    static const T colonne = {
        T::Intero("COD_AZI", &TR_Azi_Fattura::m_COD_AZI).Chiave(),
        T::Testo("NUM_FAT", &TR_Azi_Fattura::m_NUM_FAT, 10).Chiave(),
        T::Intero("ANN_FAT", &TR_Azi_Fattura::m_ANN_FAT).Chiave(),
        T::Data("DAT_FAT", &TR_Azi_Fattura::m_DAT_FAT),
        T::Importo("IMP_FAT", &TR_Azi_Fattura::m_IMP_FAT),
        T::Intero("COD_REF", &TR_Azi_Fattura::m_COD_REF),
        T::Data("DAT_PA1", &TR_Azi_Fattura::m_DAT_PA1),
        T::Importo("IMP_PA1", &TR_Azi_Fattura::m_IMP_PA1),
        T::Codice("TIP_PA1", &TR_Azi_Fattura::m_TIP_PA1, ConvertiTipoPagamentoInCodice, ConvertiCodiceInTipoPagamento),
        T::Data("DAT_PA2", &TR_Azi_Fattura::m_DAT_PA2),
        T::Importo("IMP_PA2", &TR_Azi_Fattura::m_IMP_PA2),
        T::Codice("TIP_PA2", &TR_Azi_Fattura::m_TIP_PA2, ConvertiTipoPagamentoInCodice, ConvertiCodiceInTipoPagamento),
        T::Codice("STATO", &TR_Azi_Fattura::m_STATO, ConvertiStatoPagamentoInCodice, ConvertiCodiceInStatoPagamento),
        T::Flag("DETTAGLI", &TR_Azi_Fattura::m_DETTAGLI),
    };
    return colonne;
}

TR_Azi_Fattura::TR_Azi_Fattura(TStatoRecord stato, Database *db)
    : RecordChiaviDallaRiga(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

// Defined here because the header only forward-declares TR_Azienda, and destroying the unique_ptr
// needs the complete type.
TR_Azi_Fattura::~TR_Azi_Fattura() = default;

TR_Azienda *TR_Azi_Fattura::GetAzienda()
{
    // A pointer from an earlier call dies here, even when the new lookup then fails.
    m_azienda.reset();
    TFiltroAzienda filtro;
    filtro.SetCodice(m_COD_AZI);
    TRL_Azienda lista(DatabaseDi(*this));
    if (m_COD_AZI == 0 || !lista.Carica(filtro, true)) {
        CaricamentoFallito(lista, "company of an invoice", this);
        return nullptr;
    }
    m_azienda = std::make_unique<TR_Azienda>(tstrUpdate, DatabaseDi(*this));
    // The found record belongs to the local list and goes with it, so the invoice keeps a copy.
    // The code is set separately, just as Carica sets the keys again after its own CreaCopia.
    m_azienda->CreaCopia(*lista.Elemento(0));
    m_azienda->SetCOD_AZI(lista.Elemento(0)->GetCOD_AZI());
    return m_azienda.get();
}

TR_Referente *TR_Azi_Fattura::GetReferente()
{
    m_referente.reset();
    if (m_COD_REF < 1)
        return nullptr;
    // Loaded into a local first and moved into the member only on success, so a failed lookup
    // leaves m_referente empty and not half filled.
    auto referente = std::make_unique<TR_Referente>(tstrUpdate, DatabaseDi(*this));
    TFiltroReferente filtro;
    filtro.SetCodice(m_COD_REF);
    if (!referente->Carica(filtro))
        return nullptr;
    m_referente = std::move(referente);
    return m_referente.get();
}

void TR_Azi_Fattura::ScriviXML(pugi::xml_node e)
{
    // This looks the contact up in the database at each write. An invoice without one still gets
    // its referente child, with empty text.
    const TR_Referente *referente = GetReferente();
    FiglioXML(e, "numero", m_NUM_FAT);
    FiglioXML(e, "anno", m_ANN_FAT);
    FiglioDataXML(e, "dataFat", m_DAT_FAT);
    FiglioXML(e, "importo", DecimaleXML(m_IMP_FAT.ToDouble()));
    FiglioXML(e, "referente", referente ? referente->GetNOM_REF() : QString());
    FiglioDataXML(e, "dataPagamento1", m_DAT_PA1);
    FiglioXML(e, "importoPagato1", DecimaleXML(m_IMP_PA1.ToDouble()));
    FiglioXML(e, "tipoPagamento1", GetDescrizioneTipoPagamento(m_TIP_PA1));
    FiglioDataXML(e, "dataPagamento2", m_DAT_PA2);
    FiglioXML(e, "importoPagato2", DecimaleXML(m_IMP_PA2.ToDouble()));
    FiglioXML(e, "tipoPagamento2", GetDescrizioneTipoPagamento(m_TIP_PA2));
    FiglioXML(e, "statoFattura", GetDescrizioneStatoPagamento(m_STATO));
    FiglioFlagXML(e, "dettagli", m_DETTAGLI);
}

std::unique_ptr<TR_Azi_Fattura> TR_Azi_Fattura::LeggiXML(pugi::xml_node e, int codiceAzienda, Database *db)
{
    auto f = std::make_unique<TR_Azi_Fattura>(tstrInsert, db);
    f->SetNUM_FAT(TestoFiglioXML(e, "numero"));
    f->m_ANN_FAT = InteroFiglioXML(e, "anno");
    f->m_DAT_FAT = DataFiglioXML(e, "dataFat");
    // The three amounts share this text. A bad amount does not stop the reading: the invoice is
    // still returned, with the message as its last error, so a caller has to check that and not
    // just the pointer.
    QString errore;
    LeggiNumeroFiglioXML(e, "importo", f->m_IMP_FAT, errore);
    // An empty name is not searched for, and COD_REF then keeps its 0.
    if (const QString nome = TestoFiglioXML(e, "referente"); !nome.isEmpty()) {
        TR_Referente referente(tstrUpdate, db);
        TFiltroReferente filtro;
        filtro.SetDescrizione(nome);
        if (referente.Carica(filtro))
            f->m_COD_REF = referente.GetCOD_REF();
    }
    f->m_DAT_PA1 = DataFiglioXML(e, "dataPagamento1");
    LeggiNumeroFiglioXML(e, "importoPagato1", f->m_IMP_PA1, errore);
    f->m_TIP_PA1 = ConvertiDescrizioneTipoPagamento(TestoFiglioXML(e, "tipoPagamento1"));
    f->m_DAT_PA2 = DataFiglioXML(e, "dataPagamento2");
    LeggiNumeroFiglioXML(e, "importoPagato2", f->m_IMP_PA2, errore);
    f->m_TIP_PA2 = ConvertiDescrizioneTipoPagamento(TestoFiglioXML(e, "tipoPagamento2"));
    f->m_STATO = ConvertiDescrizioneStatoPagamento(TestoFiglioXML(e, "statoFattura"));
    // Only a capital "S" means true; any other text gives false.
    f->m_DETTAGLI = TestoFiglioXML(e, "dettagli") == u"S"_qs;
    f->m_COD_AZI = codiceAzienda;
    if (!errore.isEmpty())
        f->SetUltimoErrore(errore);
    return f;
}

bool TRL_Azi_Fattura::Carica(const TFiltroAziendaFatt &filtro, bool unico)
{
    // The number is a text: loaded by year, then put in numeric order here, so that a
    // number that is not made of digits does not fail the load.
    TRL_Azi_Fattura caricate(GetDatabase());
    // The base Carica is named explicitly because this class's own Carica hides it and takes no
    // order text.
    const bool ok = caricate.TRL_TabellaBase::Carica(filtro, u"ANN_FAT, NUM_FAT"_qs, unico);
    // Emptied before the result is checked, so after a failed load the list holds no rows from an
    // earlier one, only the error.
    Svuota();
    SetUltimoErrore(caricate.GetUltimoErrore());
    if (!ok)
        return false;
    // The fields stand in order of weight for the sort. The invoice pointers belong to `caricate`
    // and are valid only while it lives.
    struct Posto {
        int anno;
        bool lettere;
        qint64 numero;
        QString testo;
        TR_Azi_Fattura *fattura;
    };
    std::vector<Posto> posti;
    for (int i = 0; i < caricate.Conta(); ++i) {
        TR_Azi_Fattura *f = caricate.Elemento(i);
        const QString testo = f->GetNUM_FAT().trimmed();
        bool cifre = !testo.isEmpty();
        // isDigit also accepts digits of other scripts; the limit of 128 keeps to 0-9. With at
        // most 10 characters in the column, the number fits a qint64.
        for (QChar c : testo)
            cifre = cifre && c.isDigit() && c.unicode() < 128;
        posti.push_back({f->GetANN_FAT(), !cifre, cifre ? testo.toLongLong() : 0, testo, f});
    }
    // False sorts before true, so numbers made of digits come first: within one year "10", "12/A",
    // "9" and "2" become 2, 9, 10, 12/A. "007" and "7" are equal as numbers, and the text then
    // puts "007" first.
    std::stable_sort(posti.begin(), posti.end(), [](const Posto &a, const Posto &b) {
        return std::tie(a.anno, a.lettere, a.numero, a.testo) < std::tie(b.anno, b.lettere, b.numero, b.testo);
    });
    for (const Posto &p : posti) {
        auto copia = std::make_unique<TR_Azi_Fattura>(tstrUpdate, GetDatabase());
        copia->CreaCopia(*p.fattura);
        // The keys are carried over one by one after the copy, so that each new record stands for
        // the same row as the one loaded.
        for (const TMyRecord::Campo &chiave : p.fattura->GetChiavi())
            copia->ImpostaChiave(chiave.nome, chiave.valore);
        Aggiungi(std::move(copia));
    }
    Primo();
    return true;
}

bool TRL_Azi_Fattura::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaFatt perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return TRL_TabellaBase::Carica(perAzienda, u"DAT_FAT"_qs, unico);
}

bool TRL_Azi_Fattura::EliminaPerAzienda(const TFiltroAzienda &filtro)
{
    // Stops before any load, so a filter without a company can never lead to deletions.
    if (filtro.GetCodice() == 0) {
        Svuota();
        return false;
    }
    // A failed load ends here and nothing is deleted.
    return CaricaPerAzienda(filtro, false) && EliminaRighe(*this);
}

TR_Azi_Fattura *TRL_Azi_Fattura::Cerca(const TFiltroAziendaFatt &filtro) const
{
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Fattura *f = Elemento(i);
        // The number is compared exactly as stored, without the trimming that Carica applies for
        // sorting: " 7" does not match "7".
        if (f->GetCOD_AZI() == filtro.GetCOD_AZI() && f->GetNUM_FAT() == filtro.GetNUM_FAT()
            && f->GetANN_FAT() == filtro.GetANN_FAT())
            return f;
    }
    return nullptr;
}

bool EliminaFatturaAzienda(int codiceAzienda, const QString &numero, int anno, QString &errore, Database *db)
{
    errore.clear();
    Database *archivio = DatabaseOPredefinito(db);
    UnitOfWork lavoro(archivio);
    // Declared outside the try so that the handler can print the statement that was running when
    // the error came.
    ComandoSql comando;
    try {
        for (const char16_t *tabella : {u"VISITE", u"VIS_VACCINAZIONI", u"AZ_SERVIZI", u"AZ_SOPRALLUOGHI"}) {
            // Number and year alone can repeat between companies, so the company condition keeps
            // another company's records with the same pair untouched.
            comando = ComandoSql(u"UPDATE "_qs + QString::fromUtf16(tabella)
                                 + u" SET NUM_FAT = NULL, ANN_FAT = NULL WHERE NUM_FAT = "_qs)
                          .Parametro(numero)
                          .Testo(u" AND ANN_FAT = "_qs)
                          .Parametro(anno)
                          .Testo(u" AND COD_AZI = "_qs)
                          .Parametro(codiceAzienda);
            (void)archivio->Esegui(comando);
        }
        // The invoice row goes last, after its references are cleared. No row count is checked, so
        // an invoice that does not exist also ends in true.
        comando = ComandoSql(u"DELETE FROM AZ_FATT WHERE COD_AZI = "_qs)
                      .Parametro(codiceAzienda)
                      .Testo(u" AND NUM_FAT = "_qs)
                      .Parametro(numero)
                      .Testo(u" AND ANN_FAT = "_qs)
                      .Parametro(anno);
        (void)archivio->Esegui(comando);
        // A refused commit is reported by the return value, a failed statement by the exception;
        // both end in the rollback below, which restores the cleared references as well.
        if (lavoro.Commit())
            return true;
        errore = lavoro.Errore();
    } catch (const fb::Error &e) {
        errore = e.messaggio() + u" - Query - "_qs + comando.Letterale();
    }
    lavoro.Rollback();
    qCWarning(registroAziende).noquote() << "invoice" << numero << anno << "of company" << codiceAzienda
                                         << "not deleted:" << errore;
    return false;
}

} // namespace vorkan::records
