#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QList>

#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QToolButton;

namespace vorkan::forms {

// "Audit": the ten questions of the full AUDIT (the first three of AUDIT-C), each with its
// points in a bevel and the total with its verdict below the last one asked; the clinical
// signs with theirs; the notes. Two buttons write the abstainer's answers and the usual
// signs.
class PaginaAudit : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaAudit(QWidget *parent);

    // The lists' answers; the totals follow the user's choices.
    void Prepara() override;
    // The exam's form: the full AUDIT asks ten questions, AUDIT-C three; each gives its own
    // verdict.
    void Imposta(bool audit, bool auditC);
    // The employee's sex for the AUDIT-C verdict (1 man, 2 woman, 0 neither); none when the
    // visit has no employee.
    void ImpostaSesso(std::optional<int> sesso) { m_sesso = sesso; }

protected:
    void Mostrata(ListeVisita &liste, records::TR_Visita &visita) override;

private:
    // The abstainer's answers to every question but the daily drinks.
    void RisposteAstemio();
    // The usual clinical signs; the tongue and the liver only where the practice asks them.
    void SegniUsuali();
    void AggiornaTotale();
    void AggiornaTotaleClinico();

    QToolButton *I_SetDefAudit = nullptr;
    QToolButton *I_SetDefAuditClinico = nullptr;
    QGridLayout *G_Audit = nullptr;
    // In the questions' order: each list, its caption, its bevel and the points in it.
    QList<QComboBox *> m_domande;
    QList<QLabel *> m_etichette;
    QList<QWidget *> B_Audit;
    QList<QLabel *> L_PunteggiAudit;
    QLabel *L_Totale_T_P = nullptr;
    QList<QComboBox *> m_segni;
    QList<QLabel *> m_puntiSegni;
    QLabel *L_Totale_TC_P = nullptr;
    bool m_audit = false;
    bool m_auditC = false;
    std::optional<int> m_sesso;
};

} // namespace vorkan::forms
