/*
 * Inverts damped normal matrices, updates such inverses when measurements come or go, and reads
 * resolutions off them. Both ways of building the inverse end in RegularisedInverseOfNormal, one
 * from explicit rows and one from a sum made in pair space. ReferenceResolution picks the damping
 * that a set to be compared with it must share.
 */
#include "design/RegularisedInverse.h"

#include "design/PairSpace.h"

#include <Eigen/Cholesky>
#include <Eigen/LU>

Eigen::MatrixXd RegularisedInverseOfNormal(Eigen::MatrixXd normal, double lambda) {
    // G^T G alone may be singular, with fewer rows than cells for instance; a positive lambda on
    // the diagonal makes it positive definite, as the Cholesky factor needs.
    normal.diagonal().array() += lambda;
    const Eigen::LLT<Eigen::MatrixXd> factor(normal);
    return factor.solve(Eigen::MatrixXd::Identity(normal.rows(), normal.cols()));
}

Eigen::MatrixXd RegularisedInverse(const Eigen::MatrixXd& rows, double lambda) {
    Eigen::MatrixXd normal = Eigen::MatrixXd::Zero(rows.cols(), rows.cols());
    // Eigen's product divides by the depth of an empty one: no rows leave G^T G zero.
    if (rows.rows() > 0) {
        normal.selfadjointView<Eigen::Lower>().rankUpdate(rows.transpose());
        // The rank update fills the lower triangle alone, so it is mirrored to give a full
        // symmetric matrix.
        normal.triangularView<Eigen::StrictlyUpper>() = normal.transpose();
    }
    return RegularisedInverseOfNormal(std::move(normal), lambda);
}

// With no data M = I / lambda and the result is 0; a cell whose G^T G entry is 3 lambda, uncoupled
// from the others, gives 1 - 1/4 = 0.75.
Eigen::VectorXd ResolutionDiagonal(const Eigen::MatrixXd& inverse, double lambda) {
    return (1.0 - lambda * inverse.diagonal().array()).matrix();
}

// In one dimension, M = 1 and g = 1 give 1 - 1/2 = 0.5 when added, and removing the same row gives
// 0.5 + 0.5 = 1 again. M must be symmetric, as M g also stands for g^T M.
void RankOneUpdate(Eigen::MatrixXd& inverse, const Eigen::VectorXd& row, double sign) {
    const Eigen::VectorXd product = inverse * row;
    inverse -= (sign / (1.0 + sign * row.dot(product))) * product * product.transpose();
}

void BlockUpdate(Eigen::MatrixXd& inverse, const Eigen::MatrixXd& block, double sign) {
    const Eigen::MatrixXd product = block * inverse; // B M, one row per measurement
    Eigen::MatrixXd capacitance = product * block.transpose() * sign;
    capacitance.diagonal().array() += 1.0;
    // The system solved has one unknown row per measurement of the block, not per cell. The
    // transposed product serves as M B^T because M is symmetric.
    inverse -= sign * product.transpose() * capacitance.partialPivLu().solve(product);
}

TReferenceResolution ReferenceResolution(const TSurveyGeometry& geometry,
                                         const std::vector<TLineMeasurement>& set,
                                         std::span<const double> weights) {
    Eigen::MatrixXd normal = NormalMatrix(geometry, set, weights);
    TReferenceResolution reference;
    // Taken before the matrix is moved into the inversion below. Scaling by the mean diagonal
    // keeps the damping in proportion to the sensitivities.
    reference.Lambda = 1e-3 * normal.diagonal().mean();
    reference.Diagonal =
        ResolutionDiagonal(RegularisedInverseOfNormal(std::move(normal), reference.Lambda), reference.Lambda);
    return reference;
}

// Both diagonals must list the same cells in the same order, and each cell counts equally whatever
// its size.
double AverageRelativeResolution(const Eigen::VectorXd& diagonal, const TReferenceResolution& reference) {
    return (diagonal.array() / reference.Diagonal.array()).mean();
}
