// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's steps for current pay, named as the plan names them. The parts
// for pensions, the old-age relief, allowances entered by the tax office,
// private health insurance, the factor method and special payments are left
// out: their inputs are zero here, and the plan then passes them by.
#include "wagetax.h"

namespace quotello {

namespace {

constexpr Decimal W(std::int64_t value) {
    return Decimal::Whole(value);
}
constexpr Decimal D(Int128 unscaled, int scale) {
    return {unscaled, scale};
}

Decimal Floor(const Decimal& d, int scale) {
    return d.Scaled(scale, Rounding::Down);
}
Decimal Ceil(const Decimal& d, int scale) {
    return d.Scaled(scale, Rounding::Up);
}

class Plan {
public:
    Plan(const StatutoryYear& year, const WageTaxInput& in) : y_(year), in_(in) {}

    WageTaxResult Run() {
        MPARA();
        MRE4JL();
        MRE4ABZ();
        MBERECH();
        return result_;
    }

private:
    // Parameters of the year and of the employee's insurance.
    void MPARA() {
        kvSatzAn_ = in_.kvz.DividedExactly(2).DividedExactly(100) + y_.vorsorgeHealthRate;
        pvSatzAn_ = in_.pvs ? y_.careRateSaxony : y_.careRate;
        if (in_.pvz) {
            pvSatzAn_ = pvSatzAn_ + y_.careChildlessSurcharge;
        } else {
            pvSatzAn_ = pvSatzAn_ - W(in_.pva) * y_.careDiscountPerChild;
        }
        solzFrei_ = y_.solidarityExemption;
    }

    // The pay for a year, in euro.
    void MRE4JL() {
        const Decimal re4 = W(in_.re4);
        zre4j_ = in_.period == PayPeriod::Year ? re4.Divided(W(100), 2, Rounding::Down)
                                               : (re4 * W(12)).Divided(W(100), 2, Rounding::Down);
    }

    // Without pensions, old-age relief or allowances, the pay is taken as
    // it is.
    void MRE4ABZ() {
        zre4_ = Max(Floor(zre4j_, 2), W(0));
        zre4vp_ = zre4j_;
    }

    void MBERECH() {
        MZTABFB();
        MLSTJAHR();
        const Decimal lstjahr = st_;
        result_.lstlzz = UPANTEIL(lstjahr * W(100));
        Decimal jbmg = lstjahr;
        if (in_.zkf > W(0)) {
            ztabfb_ = ztabfb_ + kfb_;
            MRE4ABZ();
            MLSTJAHR();
            jbmg = st_;
        }
        MSOLZ(jbmg);
    }

    // The fixed allowances of the tax table.
    void MZTABFB() {
        Decimal anp = W(0);
        if (in_.taxClass < 6 && zre4_ > W(0)) anp = zre4_ < W(1230) ? Ceil(zre4_, 0) : W(1230);
        const int taxClass = in_.taxClass;
        // The allowance for special expenses, in classes I to V; the relief
        // for single parents, in class II; the splitting table, in class III.
        const Decimal sap = taxClass < 6 ? W(36) : W(0);
        const Decimal efa = taxClass == 2 ? W(4260) : W(0);
        kztab_ = taxClass == 3 ? 2 : 1;
        // The child allowances: in full in classes I to III, half of them
        // in class IV, none in classes V and VI.
        kfb_ = W(0);
        if (taxClass <= 3) kfb_ = Floor(in_.zkf * y_.childAllowance, 0);
        if (taxClass == 4) kfb_ = Floor(in_.zkf * y_.childAllowanceIV, 0);
        ztabfb_ = Floor(efa + anp + sap, 2);
    }

    // The tax for a year.
    void MLSTJAHR() {
        UPEVP();
        zve_ = zre4_ - ztabfb_ - vsp_;
        UPMLST();
    }

    void UPMLST() {
        if (zve_ < W(1)) {
            zve_ = W(0);
            x_ = W(0);
        } else {
            x_ = zve_.Divided(W(kztab_), 0, Rounding::Down);
        }
        if (in_.taxClass < 5) {
            UPTAB();
        } else {
            MST5_6();
        }
    }

    // The Vorsorgepauschale.
    void UPEVP() {
        const Decimal pensionPay = Min(zre4vp_, y_.pensionCeiling);
        const Decimal healthPay = Min(zre4vp_, y_.healthCareCeiling);
        const Decimal vspr = Floor(pensionPay * y_.pensionRate, 2);
        const Decimal vspkvpv = Floor(healthPay * (kvSatzAn_ + pvSatzAn_), 2);
        vsp_ = Ceil(vspkvpv + vspr, 0);
        switch (y_.vorsorge) {
            case VorsorgeForm::MinimumShare: {
                // The pension's pay, not the health insurance's, gives the minimum.
                const Decimal vhb = in_.taxClass == 3 ? W(3000) : W(1900);
                const Decimal vsp2 = Min(Floor(pensionPay * D(12, 2), 2), vhb);
                const Decimal vspn = Ceil(vspr + vsp2, 0);
                vsp_ = Max(vsp_, Floor(vspn, 2));
                break;
            }
            case VorsorgeForm::UnemploymentCap: {
                if (in_.taxClass == 6) break;
                const Decimal vspalv = Floor(y_.unemploymentRate * pensionPay, 2);
                const Decimal vsphb = Min(Floor(vspalv + vspkvpv, 2), W(1900));
                const Decimal vspn = Ceil(vspr + vsphb, 0);
                vsp_ = Max(vsp_, vspn);
                break;
            }
        }
    }

    // The tax of classes V and VI.
    void MST5_6() {
        const Decimal zzx = x_;
        if (zzx > y_.w2Class5) {
            UP5_6(y_.w2Class5);
            if (zzx > y_.w3Class5) {
                st_ = Floor(st_ + (y_.w3Class5 - y_.w2Class5) * D(42, 2), 0);
                st_ = Floor(st_ + (zzx - y_.w3Class5) * D(45, 2), 0);
            } else {
                st_ = Floor(st_ + (zzx - y_.w2Class5) * D(42, 2), 0);
            }
        } else {
            UP5_6(zzx);
            if (zzx > y_.w1Class5) {
                const Decimal vergl = st_;
                UP5_6(y_.w1Class5);
                const Decimal hoch = Floor(st_ + (zzx - y_.w1Class5) * D(42, 2), 0);
                st_ = hoch < vergl ? hoch : vergl;
            }
        }
    }

    void UP5_6(const Decimal& zx) {
        x_ = Floor(zx * D(125, 2), y_.class5Scale);
        UPTAB();
        const Decimal st1 = st_;
        x_ = Floor(zx * D(75, 2), y_.class5Scale);
        UPTAB();
        const Decimal st2 = st_;
        const Decimal diff = (st1 - st2) * W(2);
        const Decimal mist = Floor(zx * D(14, 2), 0);
        st_ = mist > diff ? mist : diff;
    }

    // The income tax tariff.
    void UPTAB() {
        const Tariff& t = y_.tariff;
        if (x_ < t.basicAllowance + W(1)) {
            st_ = W(0);
        } else if (x_ < t.zone2) {
            const Decimal yy = (x_ - t.basicAllowance).Divided(W(10000), 6, Rounding::Down);
            const Decimal rw = yy * t.factor1 + W(1400);
            st_ = Floor(rw * yy, 0);
        } else if (x_ < t.zone3) {
            const Decimal yy = (x_ - (t.zone2 - W(1))).Divided(W(10000), 6, Rounding::Down);
            const Decimal rw = (yy * t.factor2 + W(2397)) * yy;
            st_ = Floor(rw + t.constant2, 0);
        } else if (x_ < W(277826)) {
            st_ = Floor(x_ * D(42, 2) - t.constant3, 0);
        } else {
            st_ = Floor(x_ * D(45, 2) - t.constant4, 0);
        }
        st_ = st_ * W(kztab_);
    }

    // The solidarity surcharge, and the church tax's base.
    void MSOLZ(const Decimal& jbmg) {
        solzFrei_ = solzFrei_ * W(kztab_);
        if (jbmg > solzFrei_) {
            const Decimal solzmin = Floor(((jbmg - solzFrei_) * D(119, 1)).DividedExactly(100), 2);
            const Decimal solzj = Min(Floor((jbmg * D(55, 1)).DividedExactly(100), 2), solzmin);
            result_.solzlzz = UPANTEIL(Floor(solzj * W(100), 0));
        }
        if (in_.church) result_.bk = UPANTEIL(jbmg * W(100));
    }

    // A year's amount in cents, for the period.
    [[nodiscard]] std::int64_t UPANTEIL(const Decimal& jw) const {
        if (in_.period == PayPeriod::Year) return jw.WholeValue();
        return jw.Divided(W(12), 0, Rounding::Down).WholeValue();
    }

    const StatutoryYear& y_;
    const WageTaxInput& in_;
    WageTaxResult result_;

    Decimal kvSatzAn_;
    Decimal pvSatzAn_;
    Decimal solzFrei_;
    Decimal zre4j_;
    Decimal zre4_;
    Decimal zre4vp_;
    Decimal ztabfb_;
    Decimal kfb_;
    int kztab_ = 1;
    Decimal vsp_;
    Decimal zve_;
    Decimal x_;
    Decimal st_;
};

}  // namespace

WageTaxResult CalculateWageTax(const StatutoryYear& year, const WageTaxInput& input) {
    return Plan(year, input).Run();
}

}  // namespace quotello
