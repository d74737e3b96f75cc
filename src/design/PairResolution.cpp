#include "design/PairResolution.h"

namespace {

// I + sign S X S^T.
Eigen::MatrixXd CapacitanceOf(const Eigen::MatrixXd& x, const std::vector<TPairCombination>& block,
                              double sign) {
    Eigen::MatrixXd capacitance = sign * PairGram(x, block);
    capacitance.diagonal().array() += 1.0;
    return capacitance;
}

} // namespace

TPairResolution::TPairResolution(const Eigen::MatrixXd& basis, const TReferenceResolution& reference)
    : Lambda(reference.Lambda) {
    H = basis * basis.transpose() / Lambda;
    E = basis * reference.Diagonal.cwiseInverse().asDiagonal() * basis.transpose() / (Lambda * Lambda);
}

double TPairResolution::Gain(const TPairCombination& s) const {
    return Lambda * PairForm(E, s, s) / (1.0 + PairForm(H, s, s));
}

double TPairResolution::Gain(const std::vector<TPairCombination>& block) const {
    return Lambda * CapacitanceOf(H, block, 1.0).partialPivLu().solve(PairGram(E, block)).trace();
}

// With A = H S^T = P M B^T, F = E S^T and X = s A (I + s S H S^T)^-1, the update
// M <- M - s M B^T (I + s B M B^T)^-1 B M carries into H <- H - X A^T and
// E <- E - X F^T - F X^T + X (S E S^T) X^T.
void TPairResolution::Update(const std::vector<TPairCombination>& block, double sign) {
    const Eigen::MatrixXd a = PairColumns(H, block);
    const Eigen::MatrixXd f = PairColumns(E, block);
    const Eigen::MatrixXd x =
        sign * CapacitanceOf(H, block, sign).partialPivLu().solve(a.transpose()).transpose();
    // X F^T + F X^T - X Z X^T = X Y^T + Y X^T with Y = F - X Z / 2, Z = S E S^T symmetric.
    const Eigen::MatrixXd y = f - 0.5 * x * PairGram(E, block);
    H.noalias() -= x * a.transpose();
    E.noalias() -= x * y.transpose();
    E.noalias() -= y * x.transpose();
}

TConditionedGain::TConditionedGain(const TPairResolution& resolution, std::vector<TPairCombination> block)
    : Resolution(resolution), Block(std::move(block)) {
    Capacitance.compute(CapacitanceOf(resolution.H, Block, 1.0));
    Weighted = PairGram(resolution.E, Block);
}

// lambda r^T D r / (1 + g^T r) with r = M_k g, M_k the inverse with the block added: with h = S H s,
// e = S E s and alpha = C^-1 h, r^T D r = s^T E s - 2 alpha.e + alpha^T (S E S^T) alpha and
// g^T r = s^T H s - h.alpha.
double TConditionedGain::Gain(const TPairCombination& s) const {
    const auto size = static_cast<Eigen::Index>(Block.size());
    Eigen::VectorXd h(size);
    Eigen::VectorXd e(size);
    for (Eigen::Index i = 0; i < size; ++i) {
        h[i] = PairForm(Resolution.H, Block[static_cast<size_t>(i)], s);
        e[i] = PairForm(Resolution.E, Block[static_cast<size_t>(i)], s);
    }
    const Eigen::VectorXd alpha = Capacitance.solve(h);
    const double weighted = PairForm(Resolution.E, s, s) - 2.0 * alpha.dot(e) + alpha.dot(Weighted * alpha);
    return Resolution.Lambda * weighted / (1.0 + PairForm(Resolution.H, s, s) - h.dot(alpha));
}
