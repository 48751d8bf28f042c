#pragma once

#include "core/base/money.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"

#include <QDate>
#include <QString>

// Quotes offered to prospective clients (PREVENTIVI, keyed by year and number) and their
// rows (PREV_PRES): the client is typed into the quote, not taken from the companies.
namespace vorkan::records {

// The quote whose rows every new quote starts from.
inline constexpr int AnnoPreventivoDefault = 2020;
inline constexpr int NumeroPreventivoDefault = 1;

class TR_Preventivo : public core::RecordConColonne<TR_Preventivo>
{
public:
    static constexpr auto Tabella = u"PREVENTIVI";
    static const core::TabellaColonne<TR_Preventivo> &Colonne();

    // A new quote (state tstrInsert) takes the next number of its year when it is
    // inserted, unless SetNUMERO gave one.
    explicit TR_Preventivo(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Preventivo() override;

    int GetANNO() const { return m_ANNO; }
    void SetANNO(int v) { m_ANNO = v; }
    int GetNUMERO() const { return m_NUMERO; }
    void SetNUMERO(int v)
    {
        m_NUMERO = v;
        m_numeroDaAssegnare = false;
    }
#define VORKAN_TESTO_PREVENTIVO(nome)                                                                                  \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = Taglia(&TR_Preventivo::m_##nome, v.trimmed()); }
    VORKAN_TESTO_PREVENTIVO(NOM_AZI)
    VORKAN_TESTO_PREVENTIVO(IND_LEG)
    VORKAN_TESTO_PREVENTIVO(COM_LEG)
    VORKAN_TESTO_PREVENTIVO(CAP_LEG)
    VORKAN_TESTO_PREVENTIVO(PRO_LEG)
    VORKAN_TESTO_PREVENTIVO(TEL_AZI)
    VORKAN_TESTO_PREVENTIVO(EMAIL)
    VORKAN_TESTO_PREVENTIVO(PAR_IVA)
    // The state's code (GetChiaveStatoPreventivo): "I", "V", "P", "N" or empty.
    VORKAN_TESTO_PREVENTIVO(STATO)
#undef VORKAN_TESTO_PREVENTIVO
    QDate GetDT_PREV() const { return m_DT_PREV; }
    void SetDT_PREV(const QDate &v) { m_DT_PREV = v; }
    QDate GetDT_ULMO() const { return m_DT_ULMO; }
    void SetDT_ULMO(const QDate &v) { m_DT_ULMO = v; }
    // Stored as typed.
    QString GetNOTE() const { return m_NOTE; }
    void SetNOTE(const QString &v) { m_NOTE = v; }

    // Loads the quote of that year and number into this record; false when there is none
    // (no last error) or the read failed (its reason as last error).
    [[nodiscard]] bool Carica(int anno, int numero);
    // The highest number of the year plus one (1 when the year has none); 0, with the
    // reason in `errore`, when it cannot be read.
    static int ProssimoNumero(int anno, QString &errore, core::Database *db = nullptr);

    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);

protected:
    void ImpostaNumeriScritti() override { m_numeroDaAssegnare = false; }

private:
    int m_ANNO = 0;
    int m_NUMERO = 0;
    QString m_NOM_AZI, m_IND_LEG, m_COM_LEG, m_CAP_LEG, m_PRO_LEG, m_TEL_AZI, m_EMAIL, m_PAR_IVA, m_STATO;
    QDate m_DT_PREV;
    QDate m_DT_ULMO;
    QString m_NOTE;
    bool m_numeroDaAssegnare = false;
};

class TRL_Preventivi : public core::TMyRecordListOf<TR_Preventivo>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // Every quote, newest first (year, then number, descending).
    [[nodiscard]] bool CaricaTutti();
    // The one quote of that year and number.
    [[nodiscard]] bool Carica(int anno, int numero);
};

class TR_Prev_Pres : public core::RecordConColonne<TR_Prev_Pres>
{
public:
    static constexpr auto Tabella = u"PREV_PRES";
    static const core::TabellaColonne<TR_Prev_Pres> &Colonne();

    explicit TR_Prev_Pres(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Prev_Pres() override;

    int GetANNO() const { return m_ANNO; }
    void SetANNO(int v) { m_ANNO = v; }
    int GetNUMERO() const { return m_NUMERO; }
    void SetNUMERO(int v) { m_NUMERO = v; }
    int GetNR_RIGA() const { return m_NR_RIGA; }
    void SetNR_RIGA(int v) { m_NR_RIGA = v; }
    // The row kind: "V" visit for a job role, "S" service, "E" exam.
    QString GetTIP_PRE() const { return m_TIP_PRE; }
    void SetTIP_PRE(const QString &v) { m_TIP_PRE = Taglia(&TR_Prev_Pres::m_TIP_PRE, v); }
    QString GetPRESTAZ() const { return m_PRESTAZ; }
    void SetPRESTAZ(const QString &v) { m_PRESTAZ = Taglia(&TR_Prev_Pres::m_PRESTAZ, v); }
    // "X" when the row carries the first ("*") or the second ("**") footnote mark.
    QString GetUNO() const { return m_UNO; }
    void SetUNO(const QString &v) { m_UNO = Taglia(&TR_Prev_Pres::m_UNO, v); }
    QString GetDUE() const { return m_DUE; }
    void SetDUE(const QString &v) { m_DUE = Taglia(&TR_Prev_Pres::m_DUE, v); }
    core::Money GetPREZZO() const { return m_PREZZO; }
    void SetPREZZO(const core::Money &v) { m_PREZZO = v; }
    // The pricing mode: "P", "A", "O" or "D" (DecodificaTipoTariffazione).
    QString GetPERIODICITA() const { return m_PERIODICITA; }
    void SetPERIODICITA(const QString &v) { m_PERIODICITA = Taglia(&TR_Prev_Pres::m_PERIODICITA, v); }

private:
    int m_ANNO = 0;
    int m_NUMERO = 0;
    int m_NR_RIGA = 0;
    QString m_TIP_PRE, m_PRESTAZ, m_UNO, m_DUE;
    core::Money m_PREZZO;
    QString m_PERIODICITA;
};

class TRL_Prev_Pres : public core::TMyRecordListOf<TR_Prev_Pres>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // The rows of the quote in line order.
    [[nodiscard]] bool CaricaPerPreventivo(int anno, int numero);
    // In one unit of work the quote's stored rows go and every row of this list is
    // inserted for it, numbered 1, 2, ... in list order. Any failure leaves the stored rows
    // as they were, and is false with its reason as last error.
    [[nodiscard]] bool SalvaPerPreventivo(int anno, int numero);
};

// Deletes the quote's heading and rows in one unit of work; false, with nothing deleted and
// the reason in `errore`, when a statement fails.
[[nodiscard]] bool EliminaPreventivo(int anno, int numero, QString &errore, core::Database *db = nullptr);

} // namespace vorkan::records
